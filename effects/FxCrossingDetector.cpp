/*
 * Remembers across blocks which side of the threshold the signal is on, and queues an event when
 * that changes.
 */
#include "effects/FxCrossingDetector.h"

void FxCrossingDetector::Process(const double* in, FxEventList& events, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // A sample equal to the threshold counts as below.
    const bool crossed = above_ ? in[i] <= threshold_ : in[i] > threshold_;
    if (crossed && in[i] != previous_) {
      above_ = !above_;
      events.InsertSorted({i, above_ ? EFxCrossingKind::Rising : EFxCrossingKind::Falling});
    }
    previous_ = in[i];
  }
}
