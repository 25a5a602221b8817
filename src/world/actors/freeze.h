#pragma once

namespace jade {

/// The time for which a skill holds a player's companion in its place.
class Freeze {
public:
    /// For that many animation frames from now.
    void start(int frames);
    void clear() { length_ = 0; }

    /// True from `start` until `clear`, also after it has run out.
    bool isSet() const { return length_ > 0; }
    /// The milliseconds by which its end has passed; negative before that.
    double overdue() const;

private:
    double start_ = 0;
    int length_ = 0;
};

}  // namespace jade
