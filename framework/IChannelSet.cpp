/*
 * Connects each channel's slot in the processing pointer array either to the host's doubles or to
 * a scratch buffer. A block starts with Bind; each piece then goes through SelectPiece, ReadPiece
 * for inputs, the processing, and WritePiece or AddPiece for outputs. Host doubles are used in
 * place, while floats pass through the scratch buffer, which holds one piece at a time. A piece
 * must therefore not be longer than the size given to ResizeScratch.
 */
#include "framework/IChannelSet.h"

#include <algorithm>

namespace {

void Attach(IChannelLink& link, float* floats, double* doubles) {
  link.hostFloats = floats;
  link.hostDoubles = doubles;
  *link.slot = doubles ? doubles : link.scratch.As<double>().data();
}

void Detach(IChannelLink& link) { Attach(link, nullptr, nullptr); }

}  // namespace

template <typename Action>
void IChannelSet::ForRange(int first, int count, Action action) {
  // The sum is taken in 64 bits so that a large count cannot overflow. With 3 channels, first 1
  // and count 4 visit channels 1 and 2.
  const int64_t end = std::min<int64_t>(int64_t{first} + count, GetCount());
  for (int channel = std::max(first, 0); channel < end; ++channel) action(*links_.Get(channel));
}

void IChannelSet::CreateChannels(int count) {
  // Sized once, before the links take addresses in it, because a later resize could move the array
  // and leave every slot pointer dangling. If this fails, the array is empty and no channel is
  // created.
  pointers_.ResizeFor<double*>(count);
  for (double*& slot : pointers_.As<double*>()) {
    slot = nullptr;
    auto link = std::make_unique<IChannelLink>();
    link->slot = &slot;
    links_.Add(std::move(link));
  }
}

void IChannelSet::SetConnected(int first, int count, bool connected) {
  ForRange(first, count, [connected](IChannelLink& link) {
    link.connected = connected;
    if (!connected) Detach(link);
  });
}

bool IChannelSet::IsConnected(int channel) const {
  const IChannelLink* const link = links_.Get(channel);
  return link && link->connected;
}

bool IChannelSet::ResizeScratch(int frames) {
  bool resized = true;
  for (IChannelLink* link : links_) {
    // Uses &= rather than &&, so that the remaining buffers are still resized after one has
    // failed.
    resized &= link->scratch.ResizeFor<double>(frames, /*allowShrink=*/true);
  }
  ClearScratch();
  // Resizing may have moved the scratch storage, so the slots are pointed at it afresh. This also
  // drops the host's buffers, which have to be bound again.
  Unbind();
  return resized;
}

void IChannelSet::ClearScratch() {
  for (IChannelLink* link : links_) std::ranges::fill(link->scratch.As<double>(), 0.0);
}

void IChannelSet::Bind(int first, int count, float* const* host) {
  ForRange(first, count, [&host](IChannelLink& link) {
    // The host pointer advances only for connected channels. With the middle one of three
    // disconnected, host[0] goes to the first and host[1] to the third.
    if (link.connected) Attach(link, host ? *host++ : nullptr, nullptr);
  });
}

void IChannelSet::Bind(int first, int count, double* const* host) {
  ForRange(first, count, [&host](IChannelLink& link) {
    if (link.connected) Attach(link, nullptr, host ? *host++ : nullptr);
  });
}

void IChannelSet::Unbind() {
  for (IChannelLink* link : links_) Detach(*link);
}

void IChannelSet::SelectPiece(int start) {
  for (IChannelLink* link : links_) {
    // Slots on scratch buffers stay put, since every piece starts at the beginning of the scratch.
    if (link->hostDoubles) *link->slot = link->hostDoubles + start;
  }
}

void IChannelSet::ReadPiece(int start, int frames) {
  for (IChannelLink* link : links_) {
    if (link->hostFloats) {
      CopyFloatsToDoubles(*link->slot, link->hostFloats + start, frames);
    } else if (!link->hostDoubles) {
      // An input without a host buffer is silenced for every piece, so nothing left in its scratch
      // buffer is heard.
      std::fill_n(*link->slot, frames, 0.0);
    }
  }
}

void IChannelSet::WritePiece(int start, int frames) const {
  for (const IChannelLink* link : links_) {
    if (link->hostFloats) CopyDoublesToFloats(link->hostFloats + start, *link->slot, frames);
  }
}

void IChannelSet::AddPiece(int start, int frames) const {
  for (const IChannelLink* link : links_) {
    if (!link->hostFloats) continue;
    const double* const piece = *link->slot;
    for (int i = 0; i < frames; ++i) link->hostFloats[start + i] += ToHostFloat(piece[i]);
  }
}
