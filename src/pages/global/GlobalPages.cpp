#include "pages/global/GlobalPages.h"

#include "pages/global/Global1Rows.h"
#include "pages/global/Global2Rows.h"
#include "workspace/Workspace.h"

namespace tl58 {

CGlobal1Page::CGlobal1Page(Workspace& workspace)
    : FormPage(workspace, "global1", Global1Rows(workspace.Data(), workspace.ManufacturerMode, [this](int index) {
                   emit ModelChanged(index);
               })) {
    // This is the first page to see new data, which may have come with both a password and Clone.
    ForbidCloneIfProtected(workspace.Adjust().CommonSection);
}

CGlobal2Page::CGlobal2Page(Workspace& workspace) : FormPage(workspace, "global2", Global2Rows(workspace.Data())) {}

} // namespace tl58
