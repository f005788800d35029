#include "document/ZefFormLayoutValues.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {
// Truncates towards zero; a value out of the int range or not finite gives no
// value at all, so that a damaged form never converts an undefined number.
std::optional<int> truncated(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double t = std::trunc(v);
    if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
        t > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(t);
}

using V = ZefFormLayoutValues;
using T = ZefLayoutTarget;

// What a layout text gives its target: the row, the value read, where the text stands (mm), the
// host document type of the form, and the answer (true: nothing is drawn for the text), which is
// the row's unless the target decides it.
struct Given {
    const ZefLayoutNumberRow& row;
    const V::Reading& value;
    double px;
    double py;
    int documentType;
    bool handled;

    // The decimal value times the row's factor into target; a missing value leaves it as it is.
    void decimal(double& target) const
    {
        if (value.decimal)
            target = *value.decimal * row.factor;
    }
    // The whole value into target; a missing value leaves it as it is.
    void whole(int& target) const
    {
        if (value.whole)
            target = static_cast<int>(*value.whole);
    }
    bool columnIndexValid() const { return row.index >= 0 && row.index < 4; }
};

// All that one target does, one row per target in the order of ZefLayoutTarget.
struct TargetStep {
    ZefLayoutTarget target;
    void (*take)(V& layout, Given& given);
};

constexpr TargetStep kTargetSteps[] = {
    {T::None, [](V&, Given&) {}},
    {T::HeightValue, [](V& l, Given& g) { g.decimal(l.m_dHeightValue); }},
    {T::HeightColumnStepDirection,
     [](V& l, Given& g) {
         g.decimal(l.m_dHeightValue);
         g.decimal(l.m_dColumnStep);
         l.m_iTableDirection = 1;
     }},
    {T::NumberValue, [](V& l, Given& g) { g.whole(l.m_iNumberValue); }},
    {T::TableDirection, [](V& l, Given& g) { g.whole(l.m_iTableDirection); }},
    {T::TableDirectionFromZero,
     [](V& l, Given& g) {
         if (g.value.whole)
             l.m_iTableDirection = (*g.value.whole == 0) ? 1 : 0;
     }},
    {T::FirstSize, [](V& l, Given& g) { g.decimal(l.m_dFirstSize); }},
    {T::FirstCount, [](V& l, Given& g) { g.whole(l.m_iFirstCount); }},
    {T::SecondSize, [](V& l, Given& g) { g.decimal(l.m_dSecondSize); }},
    {T::SecondCount,
     [](V& l, Given& g) {
         if (g.value.whole)
             l.m_iSecondCount = static_cast<int>(*g.value.whole * static_cast<long>(g.row.factor));
     }},
    {T::ColumnSize,
     [](V& l, Given& g) {
         if (g.columnIndexValid())
             g.decimal(l.m_adColumnSize[g.row.index]);
     }},
    {T::ColumnCount,
     [](V& l, Given& g) {
         if (g.columnIndexValid())
             g.whole(l.m_aiColumnCount[g.row.index]);
     }},
    {T::NumberFromColumnStep,
     [](V& l, Given& g) {
         // Without a column step (no -1982 text before) there is nothing to divide by: the
         // number value stays as it is.
         if (l.m_dColumnStep != 0.0) {
             if (const std::optional<int> n = truncated((g.px - l.m_dTableStartX) / l.m_dColumnStep))
                 l.m_iNumberValue = *n;
         }
     }},
    // Only the start's x is used: a column's number is counted from it.
    {T::TableStart, [](V& l, Given& g) { l.m_dTableStartX = g.px; }},
    {T::NoTableHeader, [](V& l, Given&) { l.m_bNoTableHeader = true; }},
    {T::FirstXPosition, [](V& l, Given& g) { l.m_dFirstXPos += g.px; }},
    {T::SecondXPosition, [](V& l, Given& g) { l.m_dSecondXPos += g.px; }},
    {T::RowEnd, [](V& l, Given& g) { l.m_dFirstSize -= g.py; }},
    {T::ColumnStartAndTableEnd,
     [](V& l, Given& g) {
         l.m_dSecondSize -= g.px;
         l.m_dYPos -= g.py;
     }},
    {T::ColumnEnd, [](V& l, Given& g) { l.m_dSecondSize += g.px; }},
    {T::XOrigin,
     [](V& l, Given& g) {
         l.m_dSecondXPos -= g.px;
         l.m_dFirstXPos -= g.px;
     }},
    {T::YOrigin,
     [](V& l, Given& g) {
         l.m_dFirstSize += g.py;
         l.m_dYPos += g.py;
     }},
    {T::HeightAndFirstRow,
     [](V& l, Given& g) {
         g.decimal(l.m_dHeightValue);
         l.m_iFirstRow = g.value.secondWhole ? static_cast<int>(*g.value.secondWhole) : 1;
     }},
    {T::DropOnDocumentType, [](V&, Given& g) { g.handled = (g.documentType == 15 || g.documentType == 23); }},
    {T::TextSizeValue, [](V& l, Given& g) { g.decimal(l.m_dTextSizeValue); }},
};

// Every target has its row, and the row of a target stands at the target's place.
constexpr bool oneStepPerTarget()
{
    std::size_t place = 0;
    for (const TargetStep& step : kTargetSteps)
        if (static_cast<std::size_t>(step.target) != place++)
            return false;
    return place == kZefLayoutTargetCount;
}
static_assert(oneStepPerTarget(), "one row of kTargetSteps per layout target, in the order of ZefLayoutTarget");
}

bool ZefFormLayoutValues::apply(const ZefLayoutNumberRow& row, const Reading& value, double px, double py,
                                int documentType)
{
    Given given{row, value, px, py, documentType, row.handled};
    kTargetSteps[static_cast<std::size_t>(row.target)].take(*this, given);
    applyFlags(row.flags);
    return given.handled;
}


void ZefFormLayoutValues::applyFlags(unsigned flags)
{
    if (flags & ZefLayoutDirectValues)
        m_bDirectValuesGiven = true;
    if (flags & ZefLayoutColumnValues)
        m_bColumnValuesGiven = true;
    if (flags & ZefLayoutPositions)
        m_bPositionsGiven = true;
    if (flags & ZefLayoutSecondValues)
        m_bSecondValuesGiven = true;
    if (flags & ZefLayoutFirstCountFixed)
        m_bFirstCountFixed = true;
}

bool ZefFormLayoutValues::applyCornerText(int number, double px, double py)
{
    switch (number) {
    case -2500:
    case -2502:
        if (!m_bFirstCornerSet) {
            m_bFirstCornerSet = true;
            m_dFirstCornerX = px;
            m_dFirstCornerY = py;
            return false;
        }
        m_dFirstCornerX = px - m_dFirstCornerX;
        m_dFirstCornerY = py - m_dFirstCornerY;
        return true;
    case -2504:
    case -2505:
        if (!m_bSecondCornerSet) {
            m_bSecondCornerSet = true;
            m_dSecondCornerX = px;
            m_dSecondCornerY = py;
            return false;
        }
        m_dSecondCornerX = px - m_dSecondCornerX;
        m_dSecondCornerY = py - m_dSecondCornerY;
        return true;
    case -2501:
        if (!m_bMarker2501Seen) {
            m_bMarker2501Seen = true;
            return false;
        }
        return true;
    case -2503:
        if (!m_bMarker2503Seen) {
            m_bMarker2503Seen = true;
            return false;
        }
        return true;
    default:
        return false;
    }
}
