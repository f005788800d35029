#pragma once
// A graphical box placed on a page: the placed box and its page. Macros replace their graphical
// boxes by plain graphics when they are finished, projects in their finishing.

#include "frame/ZefRecordsRead.h"

#include <projmodel/PageHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <utility>
#include <vector>

class XGedPageProxy;

struct ZefGraphicalBoxEntry {
    ZefGraphicalBoxEntry(SymbolReferenceHandle hReference, PageHandle hPage)
        : m_hReference(std::move(hReference)), m_hPage(std::move(hPage))
    {}

    SymbolReferenceHandle m_hReference;
    PageHandle m_hPage;
    // The values of the old file that the box wrote onto itself (its device tags, texts and
    // articles), and the box as the texts name it: they go with the box when it is replaced, and
    // are named then; they stay written when the box stays.
    ZefRecordsRead m_written;
    ZefValueOwner m_owner;

    // Replaces the box by the graphics it draws, made through the editor's view of the page:
    // they go into the box's group when it has one other than the page (the box leaves it),
    // otherwise onto the page, and the box is deleted. A box that gives no graphics stays as it
    // is, so nothing is lost. Answers whether the box was replaced; the graphics that went onto
    // the page are appended to pOnPage when given. The values the box wrote onto itself are named
    // when it is replaced.
    bool replaceByGraphics(XGedPageProxy& proxy, std::vector<DmgInstanceHandle>* pOnPage = nullptr);
};
