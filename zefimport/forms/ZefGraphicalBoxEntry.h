#pragma once
// A graphical box that the box import placed on a macro page: the placed box and its page.

#include <projmodel/PageHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

struct ZefGraphicalBoxEntry
{
    SymbolReferenceHandle m_hReference;
    PageHandle m_hPage;
};
