// The rows of the DTMF ANI tab: the DTMF options, the dial memories, the paging codes and the ANI.
#pragma once

#include "controls/FormRows.h"

namespace tl58 {

struct DtmfAniRows {
    DtmfAniRows();

    FormGroup Global;
    FormGroup DialMemories;
    FormGroup Paging;
    FormGroup PagingCodes;
    FormGroup Ani;

    FormColumns Columns() const { return {{Global, DialMemories}, {Paging, PagingCodes, Ani}}; }
};

} // namespace tl58
