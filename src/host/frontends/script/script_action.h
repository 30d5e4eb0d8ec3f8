// The lines of a script, read into what they ask for. One line is one action.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kernel/geometry.h"
#include "kernel/menus.h"
#include "platform/keyboard.h"

namespace etchwork::host::script {

// clang-format off
struct PickItem      { MenuItem item; };          // pick 29 12
struct PickCaption   { std::string caption; };    // pick "Route all"
struct Move          { Point to; };               // move 100 -250
struct Click         { Point at; };               // click 100 -250
struct RightClick    {};                          // view
struct Press         { Key key; };                // key F9
struct Type          { std::string text; };       // type "ROUTED"
struct PickField     { int id; };                 // field 3
struct PickFieldText { std::string text; };       // field "DEMO"
struct Interrupt     { Key key; int countdown; }; // interrupt F10 200
struct ExpectText    { std::string text; };       // expect "Completed"
struct ExpectProgram { std::string name; };       // expect program LAYOUT
struct Screenshot    { std::string path; };       // screenshot routed.png
struct Mistaken      { std::string reason; };     // Anything else.
// clang-format on

// Texts are in code page 437; only a path stays as it was written.
using ScriptAction =
    std::variant<PickItem, PickCaption, Move, Click, RightClick, Press, Type, PickField,
                 PickFieldText, Interrupt, ExpectText, ExpectProgram, Screenshot, Mistaken>;

// Nothing for an empty line or a comment.
std::optional<ScriptAction> ParseAction(std::string_view utf8_line);

}  // namespace etchwork::host::script
