#pragma once

#include "frame/ZefBaseObject.h"
#include "frame/ZefRecordsRead.h"

// Where one displayed property text of a placed symbol sits: offset in old units, angle in
// quarter turns, column of the justification, old text size code and a scale factor. Each
// value counts only when it was found.
class ZefPropInstPosition : public ZefBaseObject {
public:
    ZefPropInstPosition() = default;
    ZefPropInstPosition(const ZefPropInstPosition&) = default;
    ZefPropInstPosition& operator=(const ZefPropInstPosition&) = default;
    ~ZefPropInstPosition() override = default;

    EString getClassName() const override { return L"ZefPropInstPosition"; }
    // Reads a position record (28 and the like); always true.
    bool addEntry(ZefEntry& entry) override;
    // True when any of offset, angle, justification, size or scale was found.
    bool hasBeenFound() const;
    // Moves the text by an old offset (units of 0.025 mm, y downwards).
    void addToOffset(int iDx, int iDy)
    {
        m_iX += iDx;
        m_iY += iDy;
        m_bOffsetFound = m_iX != 0 || m_iY != 0;
    }
    void setScaleFactor(double dScale)
    {
        m_dScale = dScale;
        m_bScaleFound = true;
    }
    // Sets an angle (quarter turns) or a justification as if the record had given it.
    void setAngle(int iAngle)
    {
        m_iAngle = iAngle;
        m_bAngleFound = true;
    }
    void setJustification(int iJustification)
    {
        m_iJustification = iJustification;
        m_bJustificationFound = true;
    }

    bool isOffsetFound() const { return m_bOffsetFound; }
    int getX() const { return m_iX; }
    int getY() const { return m_iY; }
    bool isAngleFound() const { return m_bAngleFound; }
    int getAngle() const { return m_iAngle; }
    bool isJustificationFound() const { return m_bJustificationFound; }
    int getJustification() const { return m_iJustification; }
    bool isSizeFound() const { return m_bSizeFound; }
    int getSize() const { return m_iSize; }
    bool isScaleFound() const { return m_bScaleFound; }
    double getScale() const { return m_dScale; }
    // The record the position was read from (28 and the like), for the code that applies it to
    // take; 0 when no record gave it.
    int getRecord() const { return m_iRecord; }
    // Where that record was read.
    const ZefRecordPlace& getPlace() const { return m_place; }

private:
    int m_iRecord = 0;
    ZefRecordPlace m_place;
    bool m_bOffsetFound = false;
    int m_iX = 0;
    int m_iY = 0;
    bool m_bAngleFound = false;
    int m_iAngle = 0;
    bool m_bJustificationFound = false;
    int m_iJustification = 0;
    bool m_bSizeFound = false;
    int m_iSize = 0;
    bool m_bScaleFound = false;
    double m_dScale = 0.0;
};
