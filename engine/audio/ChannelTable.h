#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The channel bookkeeping a backend keeps beside its device: ids are slots in a table, a
// destroyed channel's slot is handed out again before the table grows, so ids stay small and
// dense (the mixer backend maps them one to one onto mixer channels). `Channel` is a plain
// struct with a `bool inUse` whose default value is a fresh channel.
template <typename Channel>
class ChannelTable {
  public:
    using ChannelId = AudioBackend::ChannelId;

    // A fresh channel in the first free slot, or in a new one at the end.
    ChannelId Create() {
        for (size_t i = 0; i < channels_.size(); ++i)
            if (!channels_[i].inUse) {
                channels_[i] = Channel{};
                channels_[i].inUse = true;
                return static_cast<ChannelId>(i);
            }
        channels_.push_back(Channel{});
        channels_.back().inUse = true;
        return static_cast<ChannelId>(channels_.size() - 1);
    }

    // The channel in use under `channel`, or nullptr.
    Channel* Find(ChannelId channel) {
        if (channel < 0 || static_cast<size_t>(channel) >= channels_.size() ||
            !channels_[channel].inUse)
            return nullptr;
        return &channels_[channel];
    }
    const Channel* Find(ChannelId channel) const {
        return const_cast<ChannelTable*>(this)->Find(channel);
    }

    // Every slot, in use or not; a slot's index is its id.
    size_t size() const { return channels_.size(); }
    const Channel& operator[](size_t slot) const { return channels_[slot]; }

  private:
    std::vector<Channel> channels_;
};

}  // namespace engine
