#pragma once

#include "framework/IChannelLink.h"
#include "framework/IGrowBuf.h"
#include "framework/IPtrList.h"

/// All inputs or all outputs of an instance, with the pointer array that block processing gets.
///
/// The host's buffers are bound for a whole block and then visited in pieces that fit the scratch
/// buffers. Channels outside the set are ignored.
class IChannelSet {
 public:
  /// Once, before anything else.
  void CreateChannels(int count);

  int GetCount() const { return links_.GetSize(); }
  IChannelLink* LinkAt(int channel) const { return links_.Get(channel); }
  /// Null without channels.
  double** GetPointers() { return pointers_.As<double*>().data(); }

  void SetConnected(int first, int count, bool connected);
  bool IsConnected(int channel) const;

  /// Leaves the scratch buffers silent, and answers whether all got the size.
  bool ResizeScratch(int frames);
  void ClearScratch();

  /// `host` has one entry for each connected channel of the range. It and its entries may be null.
  void Bind(int first, int count, float* const* host);
  void Bind(int first, int count, double* const* host);
  void Unbind();

  /// Points each slot at the piece of the block that begins at frame `start`.
  void SelectPiece(int start);
  /// Fills the scratch buffers that stand in for the selected piece of input.
  void ReadPiece(int start, int frames);
  /// Stores or adds the selected piece of output in the host's float buffers.
  void WritePiece(int start, int frames) const;
  void AddPiece(int start, int frames) const;

 private:
  template <typename Action>
  void ForRange(int first, int count, Action action);

  IGrowBuf pointers_;
  IPtrList<IChannelLink> links_;
};
