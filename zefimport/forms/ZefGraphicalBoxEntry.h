#pragma once
// A graphical box placed on a page: the placed box and its page. Macros replace their graphical
// boxes by plain graphics when they are finished, projects in their finishing.

#include <projmodel/PageHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <vector>

class XGedPageProxy;

struct ZefGraphicalBoxEntry {
    SymbolReferenceHandle m_hReference;
    PageHandle m_hPage;

    // Replaces the box by the graphics it draws, made through the editor's view of the page:
    // they go into the box's group when it has one other than the page (the box leaves it),
    // otherwise onto the page, and the box is deleted. A box that gives no graphics stays as it
    // is, so nothing is lost. Answers whether the box was replaced; the graphics that went onto
    // the page are appended to pOnPage when given.
    bool replaceByGraphics(XGedPageProxy& proxy, std::vector<DmgInstanceHandle>* pOnPage = nullptr);
};
