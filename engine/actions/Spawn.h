#pragma once
// Runs actions side by side; it lasts as long as the longest. Each action finishes
// (update(1), once) when its own length is reached. Null entries are left out.
#include "actions/ActionInterval.h"
#include "core/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace loom {

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Null when one of the actions has no reverse.
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
    unsigned _runs = 0;
};

} // namespace loom
