#pragma once
// ActSerial: runs its children one after another, each started (after its own delay) when
// the one before has finished; finishes after the last. Without children it finishes at
// once. Stopping it cancels the running child and the rest, with no finish reported.
#include "ui/Act.h"

namespace zorbel {

class ActSerial : public ActList {
public:
    void Play() override;
    void Stop() override;
    void Finish() override;
    void Release() override;
    void OnChildActFinishCallBack(Act* act) override;

    int CurIndex() const { return m_curIndex; }

private:
    void NextChild();
    int m_curIndex = 0;
};

}  // namespace zorbel
