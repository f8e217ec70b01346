#pragma once
// ActParallel: starts all its children at once (each after its own delay) and finishes
// when every one has finished. Without children it logs and stays playing until stopped.
// Stopping it stops the children still running; a late finish from them is ignored.
#include "ui/Act.h"

namespace zorbel {

class ActParallel : public ActList {
public:
    void Play() override;
    void Stop() override;
    void Finish() override;
    void Release() override;
    void OnChildActFinishCallBack(Act* act) override;

private:
    bool Finished(const Act* act) const;
    // Children that finished or were stopped; emptied only by Release.
    std::vector<Act*> m_finishChildAct;
};

}  // namespace zorbel
