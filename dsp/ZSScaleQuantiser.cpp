/*
 * Keeps a table of which notes are allowed, rebuilt at each change of scale or root, so that a
 * query is just a search outwards from the limited note.
 */
#include "dsp/ZSScaleQuantiser.h"

#include <algorithm>

void ZSScaleQuantiser::SetScale(EScale scale) {
  scale_ = scale;
  Rebuild();
}

void ZSScaleQuantiser::SetRoot(int root) {
  root_ = root;
  Rebuild();
}

int ZSScaleQuantiser::Quantise(int note) const {
  const int start = std::clamp(note, 0, kNoteCount - 1);
  // Every octave holds an allowed note, so the search ends.
  for (int distance = 0;; ++distance) {
    // Looking up first settles ties: in Ionian with root 0, note 61 gives 62 and not 60.
    if (start + distance < kNoteCount && allowed_[start + distance]) return start + distance;
    if (start - distance >= 0 && allowed_[start - distance]) return start - distance;
  }
}

void ZSScaleQuantiser::Rebuild() {
  const ZSScale& scale = ZSScaleTable::At(scale_);
  for (int note = 0; note < kNoteCount; ++note) {
    allowed_[note] = scale.contains[(note + root_) % kNotesPerOctave];
  }
}
