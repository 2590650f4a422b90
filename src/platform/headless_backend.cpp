#include "platform/headless_backend.h"

namespace plat {

bool VirtualMusicPlayer::Open(const std::string& path) {
  length_ = lengthOf_ ? lengthOf_(path) : std::nullopt;
  // A track whose length cannot be read is a file the device could not open.
  open_ = length_.has_value();
  playing_ = false;
  position_ = 0;
  return open_;
}

bool VirtualMusicPlayer::Play() {
  if (!open_) return false;
  if (!playing_) {
    playing_ = true;
    startedAt_ = now_() - position_;
  }
  return true;
}

void VirtualMusicPlayer::Stop() {
  if (playing_) position_ = now_() - startedAt_;
  playing_ = false;
}

bool VirtualMusicPlayer::IsPlaying() {
  if (playing_ && now_() - startedAt_ >= *length_) {
    playing_ = false;
    position_ = *length_;
  }
  return playing_;
}

HeadlessBackend::HeadlessBackend(VirtualMusicPlayer::LengthOf lengthOf)
    : audio_([this] { return now_; }, std::move(lengthOf)) {}

}  // namespace plat
