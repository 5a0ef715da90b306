#pragma once
// The host's command that closes every document, counting how often it runs; including this registers it.

#include "hostlib/commands/Command.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/object_model/Registration.h"

class CountingCloseAllCmd final : public Command {
public:
    explicit CountingCloseAllCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }
    static inline int done = 0;

private:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }
    void Do() override { ++done; }
};

inline const BossClass kCountingCloseAllCmdClass{kCloseAllDocumentsCmdBoss, {Implementation<CountingCloseAllCmd>()}};
