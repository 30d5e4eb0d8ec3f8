// Values as they lie in a database file: words low byte first, texts and lists behind their length.
// An archive either writes or reads, so that one description of a record serves both ways.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/board/numbered_list.h"
#include "kernel/geometry.h"
#include "kernel/ids.h"
#include "kernel/layers.h"

namespace etchwork::host {

// A value outside its bounds spoils the archive, and so does reading beyond the end. A spoilt
// archive transfers nothing more.
class Archive {
 public:
  Archive() = default;  // For writing.
  explicit Archive(std::string_view bytes) : reading_(true), unread_(bytes) {}

  bool IsSound() const { return sound_; }
  bool IsAtEnd() const { return unread_.empty(); }
  const std::string& written() const { return written_; }

  void Require(bool condition) { sound_ = sound_ && condition; }

  void Number(int& value, int least = kLeastWord, int greatest = kGreatestWord);
  void Byte(int& value) { Number(value, 0, 0xFF); }
  void Switch(bool& value);
  void Text(std::string& text);

  // An enumeration.
  template <typename Enum>
  void Choice(Enum& value, int greatest) {
    int number = static_cast<int>(value);
    Number(number, 0, greatest);
    value = static_cast<Enum>(number);
  }

  // For records, `Describe(Archive&, Record&)` names the members.
  template <typename... Records>
  void Fields(Records&... records) {
    (Describe(*this, records), ...);
  }

  // Grows with what is read, so that a false count costs no memory.
  template <typename Record>
  void List(std::vector<Record>& list, int longest = kLongestList) {
    const int count = Count(list.size(), longest);
    for (int position = 0; position < count && sound_; ++position) {
      Describe(*this, reading_ ? list.emplace_back() : list[position]);
    }
  }

 private:
  int Count(std::size_t count, int greatest);
  void Transfer(int& word);

  bool reading_ = false;
  bool sound_ = true;
  std::string_view unread_;
  std::string written_;
};

inline void Describe(Archive& archive, int& number) { archive.Number(number); }
inline void Describe(Archive& archive, bool& value) { archive.Switch(value); }
inline void Describe(Archive& archive, std::string& text) { archive.Text(text); }
inline void Describe(Archive& archive, Layer& layer) { archive.Choice(layer, kLayerCount - 1); }
inline void Describe(Archive& archive, Point& point) { archive.Fields(point.x, point.y); }

template <typename Family>
void Describe(Archive& archive, Id<Family>& id) {
  int number = id.number();
  archive.Number(number);
  id = Id<Family>(number);
}

}  // namespace etchwork::host
