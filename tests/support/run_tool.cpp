/*
 * Runs a child process with files in a temporary directory as its standard streams, waits for it
 * and reads back what it wrote. With files instead of pipes, a child that writes a lot can't block
 * on a full pipe.
 */
#include "support/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "support/temporary_directory.h"

namespace etchwork {
namespace {

constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;

}  // namespace

ToolRun RunTool(std::vector<std::string> command, const std::string& input) {
  const TemporaryDirectory streams;
  streams.Write("input", input);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const auto redirect = [&](int stream, const char* name, int flags) {
    posix_spawn_file_actions_addopen(&actions, stream, (streams.path() / name).c_str(), flags,
                                     0600);
  };
  redirect(STDIN_FILENO, "input", O_RDONLY);
  redirect(STDOUT_FILENO, "output", O_WRONLY | O_CREAT);
  redirect(STDERR_FILENO, "errors", O_WRONLY | O_CREAT);

  std::vector<char*> arguments;
  // These pointers reach into the strings of `command`, which must stay unchanged until the spawn.
  // It needs at least the program's name.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return {kNotStarted, "", command[0] + ": " + std::strerror(error)};

  int ending = 0;
  waitpid(child, &ending, 0);
  // An exit with 3 gives 3, and an end by signal 9 gives 137.
  const int status = WIFEXITED(ending) ? WEXITSTATUS(ending) : kSignalled + WTERMSIG(ending);
  return {status, streams.Read("output"), streams.Read("errors")};
}

}  // namespace etchwork
