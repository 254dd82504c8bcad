// The rows of the Global 1 tab: model, display, sounds, power saving, hook, scan, password and option board.
#pragma once

#include "controls/FormRows.h"

namespace tl58 {

// `changeModel` gets the index in kVariants of the model that is picked. Only a manufacturer may pick an option board.
[[nodiscard]] FormColumns Global1Rows(const RadioData& data, bool manufacturerMode = false,
                                      const std::function<void(int)>& changeModel = {});

// A radio with a programming password must not be cloned.
void ForbidCloneIfProtected(CCommonSection& common);

} // namespace tl58
