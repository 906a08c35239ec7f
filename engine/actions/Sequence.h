#pragma once
// Runs actions one after another. The sequence keeps one clock for all of them: when a step
// ends inside a frame, the rest of that frame's time already belongs to the next step, so
// the lengths add up exactly whatever the frame times. Null entries are left out.
//
// A sequence runs forwards only: under an overshooting curve its last step ends the first
// time the curve reaches 1.
#include "actions/ActionInterval.h"
#include "core/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace loom {

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    // The steps reversed, last first; null when one of them has no reverse.
    Sequence* reverse() const override;

    size_t getActionCount() const { return _actions.size(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _starts;  // start time of each step within the sequence
    size_t _current = 0;          // the first step not finished yet
    bool _currentStarted = false;
    unsigned _runs = 0;           // counts starts, so a step that restarts us is noticed
};

} // namespace loom
