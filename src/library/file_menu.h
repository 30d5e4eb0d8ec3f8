// The files of a library directory as the rows of a menu, twelve at a time, so that the view stays
// free for a look at the chosen one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/frame.h"

namespace etchwork::library {

// Tells the user, on the prompt line, when it is missing.
[[nodiscard]] bool RequireSortModule(Frame& frame);

Answer AskListPrefix(Dialogue& dialogue);

struct ListedName {
  std::string name;    // Without mark or padding.
  std::string parent;  // Of an alias.
};

// What kind of thing the names stand for is left to a subclass.
class FileMenu {
 public:
  // The invitation is the message that goes with a fresh page.
  FileMenu(Frame& frame, std::string_view invitation, int zoom);
  FileMenu(const FileMenu&) = delete;
  virtual ~FileMenu() = default;

  // Asks how the names begin, and lists those files. Tells the user when it gives false.
  [[nodiscard]] bool List(std::string_view directory, std::string_view extension);

  // The same for names from elsewhere. `asked_for` is what the message about an empty list names.
  [[nodiscard]] bool List(const std::vector<ListedName>& names, std::string_view asked_for);

  // Opens the menu and serves it, and F1, until it is left.
  void Browse();

 protected:
  int zoom() const;
  void Leave() { is_over_ = true; }

 private:
  // A name that is in the local library already gets a mark.
  virtual bool IsLoaded(std::string_view name) = 0;

  // Puts it on view in place of the one before; false when nothing is on view afterwards.
  virtual bool Preview(const ListedName& listed) = 0;

  // These two come only while something is on view.
  virtual void ShowAtNewZoom() = 0;
  virtual void LoadPreviewed() = 0;

  Event WaitForRow();
  void Serve(const Event& event);
  void FillPage();
  void TurnPage(int pages);
  void Zoom(int steps);
  void ChooseRow(int row);
  ListedName NameAt(int row);

  Frame& frame_;
  std::string invitation_;
  int zoom_step_;
  int count_ = 0;
  int skipped_ = 0;     // Names on the pages before this one.
  int chosen_row_ = 0;  // Of the page that is shown.
  bool has_preview_ = false;
  bool is_over_ = false;
};

}  // namespace etchwork::library
