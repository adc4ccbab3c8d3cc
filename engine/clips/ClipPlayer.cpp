/*
 * Moves a time measured in frames through a clip's current sequence and draws the parts for that
 * time. `Update` crosses frame borders one at a time through `MoveTo`, which raises
 * `FrameChanged`; going back to the start also raises `Rewound`. Handlers may stop, restart or
 * move the player meanwhile, so state is set before its event is raised, and `_moves` tells
 * `Update` when to yield.
 */
#include "engine/clips/ClipPlayer.h"

#include "engine/drawing/DrawList.h"
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool ClipPlayer::Play(std::string_view sequence) {
    const auto index = _clip->Find(sequence);
    if (!index) return false;

    _sequence = *index;
    Play();
    return true;
}

void ClipPlayer::Play() {
    _isPlaying = true;
    Rewind();
}

bool ClipPlayer::StopAt(std::string_view sequence) {
    const auto index = _clip->Find(sequence);
    if (!index) return false;

    _sequence = *index;
    StopAndRewind();
    return true;
}

void ClipPlayer::Stop() {
    // The flag is cleared first, so a handler may call `Play` and have it last; stopping twice
    // raises nothing more.
    if (std::exchange(_isPlaying, false)) Stopped.Raise();
}

void ClipPlayer::StopAndRewind() {
    const bool wasPlaying = std::exchange(_isPlaying, false);
    Rewind();
    if (wasPlaying) Stopped.Raise();
}

int ClipPlayer::CurrentFrame() const {
    // After a finished `Once` the time equals the frame count: with 10 frames, time 10 still reads
    // as frame 9.
    return std::min(static_cast<int>(_time), FrameCount() - 1);
}

void ClipPlayer::SetCurrentFrame(int frame) {
    MoveTo(static_cast<float>(std::clamp(frame, 0, FrameCount() - 1)));
}

bool ClipPlayer::IsAtLabel(std::string_view label) const {
    return std::ranges::any_of(CurrentSequence().Labels, [&](const Sequence::Label& own) {
        return own.Frame == CurrentFrame() && own.Name == label;
    });
}

Task<> ClipPlayer::UntilLabel(std::string label) {
    struct Wait {
        bool IsOver = false;
        Subscriptions Listening;
    };

    // The handlers hold a mere reference to this. A shared pointer in them would keep `Wait`, and
    // so its own subscriptions, alive as long as the events.
    const auto wait = std::make_shared<Wait>(!_isPlaying || IsAtLabel(label));
    bool& isOver = wait->IsOver;
    wait->Listening += Stopped.Subscribe([&isOver] { isOver = true; });
    wait->Listening += Rewound.Subscribe([&isOver] { isOver = true; });
    // The result sticks, so a label passed in the middle of a long `Update` still ends the wait.
    wait->Listening +=
        FrameChanged.Subscribe([this, &isOver, label = std::move(label)] { isOver = isOver || IsAtLabel(label); });
    return WaitUntil(
        [wait, player = Handle(*this)] { return wait->IsOver || !player || !player->IsActiveAndEnabled(); });
}

void ClipPlayer::Update() {
    if (!_isPlaying) return;

    // However long the game's frame was, whole rounds beyond the first are not played.
    const auto length = static_cast<float>(FrameCount());
    float ahead = DeltaTime() * ClipFramesPerSecond;
    // With 10 frames, 37 ahead becomes 10 + 7 = 17, which ends on the same frame of a loop.
    if (ahead > length) ahead = length + std::fmod(ahead, length);

    while (_isPlaying && IsActiveAndEnabled()) {
        const float nextFrame = std::floor(_time) + 1;
        if (_time + ahead < nextFrame) {
            _time += ahead;
            return;
        }
        // Rounding could otherwise leave a tiny negative remainder.
        ahead = std::max(ahead - (nextFrame - _time), 0.f);

        // Going on to the next frame and rewinding each move once. Any other count means that a
        // handler has moved the player, and the time left over is dropped.
        const unsigned expectedMoves = _moves + 1;
        if (nextFrame < length) {
            MoveTo(nextFrame);
        } else if (LoopMode == Mode::Loop) {
            Rewind();
        } else {
            // Set directly, so reaching the end raises no `FrameChanged`, and before `Stop`, so a
            // handler's `Play` can put it back to 0.
            _time = length;
            Stop();

            // What is left of this frame goes to the sequence that a handler has started, so a replay is seamless.
            if (_isPlaying && _time == 0) _time = ahead - std::floor(ahead);
            return;
        }
        if (_moves != expectedMoves) return;
    }
}

void ClipPlayer::Draw(DrawList& list, const Affine& transform, Color tint) {
    const auto placed = _clip->PartsAt(_sequence, _time);
    const auto& parts = _clip->GetFigure().Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].Picture) continue;

        list.AddSprite(*parts[i].Picture, transform * placed[i].Transform, tint * placed[i].Tint,
                       parts[i].Glows ? Blend::Additive : Blend::Normal);
    }
}

void ClipPlayer::Rewind() {
    MoveTo(0);
    Rewound.Raise();
}

void ClipPlayer::MoveTo(float time) {
    _time = time;
    ++_moves;
    FrameChanged.Raise();
}

} // namespace engine
