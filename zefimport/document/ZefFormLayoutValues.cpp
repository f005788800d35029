#include "document/ZefFormLayoutValues.h"

#include <cmath>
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
}

bool ZefFormLayoutValues::apply(const ZefLayoutNumberRow& row, const Reading& value, double px, double py,
                                int documentType)
{
    bool handled = row.handled;
    if (row.target == ZefLayoutTarget::DropOnDocumentType)
        handled = (documentType == 15 || documentType == 23);
    else if (!applyValue(row, value))
        applyPosition(row.target, px, py);
    applyFlags(row.flags);
    return handled;
}

bool ZefFormLayoutValues::applyValue(const ZefLayoutNumberRow& row, const Reading& value)
{
    using T = ZefLayoutTarget;
    switch (row.target) {
    case T::HeightValue:
        if (value.decimal)
            m_dHeightValue = *value.decimal * row.factor;
        return true;
    case T::HeightColumnStepDirection:
        if (value.decimal) {
            m_dHeightValue = *value.decimal * row.factor;
            m_dColumnStep = *value.decimal * row.factor;
        }
        m_iTableDirection = 1;
        return true;
    case T::NumberValue:
        if (value.whole)
            m_iNumberValue = static_cast<int>(*value.whole);
        return true;
    case T::TableDirection:
        if (value.whole)
            m_iTableDirection = static_cast<int>(*value.whole);
        return true;
    case T::TableDirectionFromZero:
        if (value.whole)
            m_iTableDirection = (*value.whole == 0) ? 1 : 0;
        return true;
    case T::FirstSize:
        if (value.decimal)
            m_dFirstSize = *value.decimal * row.factor;
        return true;
    case T::FirstCount:
        if (value.whole)
            m_iFirstCount = static_cast<int>(*value.whole);
        return true;
    case T::SecondSize:
        if (value.decimal)
            m_dSecondSize = *value.decimal * row.factor;
        return true;
    case T::SecondCount:
        if (value.whole)
            m_iSecondCount = static_cast<int>(*value.whole * static_cast<long>(row.factor));
        return true;
    case T::ColumnSize:
        if (value.decimal && row.index >= 0 && row.index < 4)
            m_adColumnSize[row.index] = *value.decimal * row.factor;
        return true;
    case T::ColumnCount:
        if (value.whole && row.index >= 0 && row.index < 4)
            m_aiColumnCount[row.index] = static_cast<int>(*value.whole);
        return true;
    case T::HeightAndFirstRow:
        if (value.decimal)
            m_dHeightValue = *value.decimal * row.factor;
        m_iFirstRow = value.secondWhole ? static_cast<int>(*value.secondWhole) : 1;
        return true;
    case T::TextSizeValue:
        if (value.decimal)
            m_dTextSizeValue = *value.decimal * row.factor;
        return true;
    default:
        return false;
    }
}

void ZefFormLayoutValues::applyPosition(ZefLayoutTarget target, double px, double py)
{
    using T = ZefLayoutTarget;
    switch (target) {
    case T::NumberFromColumnStep:
        // Without a column step (no -1982 text before) there is nothing to
        // divide by: the number value stays as it is.
        if (m_dColumnStep != 0.0) {
            if (const std::optional<int> n = truncated((px - m_dTableStartX) / m_dColumnStep))
                m_iNumberValue = *n;
        }
        break;
    case T::TableStart:
        m_dTableStartX = px;
        m_dTableStartY = py;
        break;
    case T::NoTableHeader:
        m_bNoTableHeader = true;
        break;
    case T::FirstXPlusX:
        m_dFirstXPos += px;
        break;
    case T::SecondXPlusX:
        m_dSecondXPos += px;
        break;
    case T::FirstSizeMinusY:
        m_dFirstSize -= py;
        break;
    case T::SecondSizeMinusXYPosMinusY:
        m_dSecondSize -= px;
        m_dYPos -= py;
        break;
    case T::SecondSizePlusX:
        m_dSecondSize += px;
        break;
    case T::BothXMinusX:
        m_dSecondXPos -= px;
        m_dFirstXPos -= px;
        break;
    case T::FirstSizePlusYYPosPlusY:
        m_dFirstSize += py;
        m_dYPos += py;
        break;
    default:
        break;
    }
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
