#pragma once
// The fixed borders of a picture drawn sliced, in source pixels: the
// corners keep their size, the edges stretch along their length and the
// middle both ways. All zero: the picture has none and is drawn whole.
namespace engine {

struct SliceBorders {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool Any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
  friend bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

}  // namespace engine
