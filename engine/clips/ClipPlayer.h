#pragma once

#include "engine/clips/Clip.h"
#include "engine/drawing/Renderer.h"
#include "engine/tasks/Task.h"

namespace engine {

/// Shows a clip and plays its sequences in game time. It starts out repeating the sequence that it is made with.
/// Its bounds are those of the figure at rest.
class ClipPlayer final : public Renderer {
public:
    enum class Mode { Loop, Once };

    explicit ClipPlayer(std::shared_ptr<const Clip> clip, int sequence = 0)
        : _clip(std::move(clip)), _sequence(sequence) {}

    Mode LoopMode = Mode::Loop;

    /// It has played to its end in the mode `Once`, or was stopped. A handler may start it again.
    Event<> Stopped;
    /// It has gone back to a first frame: by repeating, by `Play` or by `StopAndRewind`.
    Event<> Rewound;
    /// Raised for every frame that it passes, however long the game's frame was.
    Event<> FrameChanged;

    const Clip& GetClip() const { return *_clip; }
    bool HasSequence(std::string_view name) const { return _clip->Find(name).has_value(); }
    const Sequence& CurrentSequence() const { return _clip->Sequences()[_sequence]; }
    bool IsPlaying() const { return _isPlaying; }

    /// Plays the sequence from its first frame. If the clip lacks it, nothing changes and the result is false.
    bool Play(std::string_view sequence);

    /// Plays the current sequence from its first frame.
    void Play();

    /// Stands still on the sequence's first frame; false, and no change, if the clip lacks it.
    bool StopAt(std::string_view sequence);

    void Stop();
    void StopAndRewind();

    int FrameCount() const { return CurrentSequence().FrameCount; }
    int CurrentFrame() const;

    /// Clamped to the sequence.
    void SetCurrentFrame(int frame);

    /// Whether the current frame bears the label.
    bool IsAtLabel(std::string_view label) const;

    /// Ends in the frame in which the clip stops or rewinds. So that nobody waits for ever, it also ends when the
    /// player is disabled or destroyed, and at once if it is not playing.
    Task<> UntilEnd() { return UntilLabel({}); }

    /// The same, or earlier on reaching the label.
    Task<> UntilLabel(std::string label);

    Rect LocalBounds() const override { return _clip->GetFigure().RestBounds(); }
    void Update() override;

protected:
    void Draw(DrawList& list, const Affine& transform, Color tint) override;
    Rect LocalReach() const override { return _clip->Reach(_sequence); }

private:
    void Rewind();
    void MoveTo(float time);

    std::shared_ptr<const Clip> _clip;
    int _sequence;
    /// In frames, from 0 to the frame count.
    float _time = 0;
    bool _isPlaying = true;
    /// Counts the moves, so that `Update` can tell when a handler has taken over.
    unsigned _moves = 0;
};

} // namespace engine
