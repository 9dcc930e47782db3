#pragma once
// The rewarded-video request every reward panel makes: the reward's tag,
// sent in the test form ("TestADShowVideo"), and what to do with the answer.
//
// `onResult` gets whether the reward is due, and runs even when the panel
// that asked has closed meanwhile: the player may leave it before the native
// layer answers, and a video watched to the end is owed its reward. So it
// must not capture its panel bare (hold an engine::Ref and look before
// touching the panel's widgets). It runs at most once: a second answer to
// the same request pays nothing.
#include <functional>
#include <string_view>

void RequestRewardedVideo(std::string_view tag, std::function<void(bool)> onResult);
