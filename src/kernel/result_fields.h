// The groups of result fields that several families of calls share, read and written side by side.
#pragma once

#include "kernel/geometry.h"
#include "kernel/pads.h"
#include "kernel/resident_kernel.h"
#include "kernel/texts.h"

namespace etchwork {

inline Point ResultPoint(const RecordResult& record) { return {record.field1, record.field2}; }

// Coordinates are wider than the fields, so those out of range are held at the limit, and reading
// back then gives the limit, not the original.
inline void PutResultPoint(RecordResult& record, Point point) {
  record.field1 = SaturatedWord(point.x);
  record.field2 = SaturatedWord(point.y);
}

// The greatest corner shares fields 3 and 4 with the pad sizes, so one record can't hold both
// groups at once.
inline Box ResultBox(const RecordResult& record) {
  return {ResultPoint(record), {record.field3, record.field4}};
}

inline void PutResultBox(RecordResult& record, const Box& box) {
  PutResultPoint(record, box.least);
  record.field3 = SaturatedWord(box.greatest.x);
  record.field4 = SaturatedWord(box.greatest.y);
}

// The initialiser goes by position, not by field number: the solder mask sits in `flags`, and
// field 9 comes before 7 and 8. Change it together with PutResultSizes.
inline PadSizes ResultSizes(const RecordResult& record) {
  return {record.field3, record.field4, record.field5, record.flags,
          record.field9, record.field7, record.field8};
}

inline void PutResultSizes(RecordResult& record, const PadSizes& sizes) {
  record.field3 = sizes.component_layer;
  record.field4 = sizes.component_mask;
  record.field5 = sizes.solder_layer;
  record.flags = sizes.solder_mask;
  record.field9 = sizes.middle_layers;
  record.field7 = sizes.hole;
  record.field8 = sizes.hole_category;
}

// Uses fields 7 to 9, which the pad sizes also occupy, but leaves a point in fields 1 and 2
// intact.
inline TextStyle ResultTextStyle(const RecordResult& record) {
  return {LayerOf(record.field7), record.field8, record.field9};
}

inline void PutResultTextStyle(RecordResult& record, const TextStyle& style) {
  record.field7 = LayerNumber(style.layer);
  record.field8 = style.size;
  record.field9 = style.rotation;
}

}  // namespace etchwork
