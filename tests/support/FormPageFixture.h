// One page of settings, on the default data of the UHF mobile until a test says otherwise.
#pragma once

#include "support/FormDriver.h"
#include "support/SavedFile.h"
#include "support/ScriptedDesktop.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

namespace tl58 {

template <typename PageType>
class FormPageFixture : public testing::Test {
protected:
    // Opens the page anew on the data as it stands.
    FormDriver Open() { return FormDriver(Page.emplace(Work)); }
    FileBytes Saved(int address, int count = 1) const { return SavedBytes(Work.Data(), address, count); }
    CCommonSection& Common() { return Work.Adjust().CommonSection; }

    ScriptedDesktop Desk;
    Workspace Work{Desk};
    std::optional<PageType> Page;
};

} // namespace tl58
