// The application every button test runs in: offscreen, with a palette of
// distinct colours so that each pixel tells which system colour painted it,
// and the Liberation Sans face so that text metrics do not depend on the
// machine's default font.
#pragma once

#include <QRgb>
#include <map>

namespace controls_test {

inline const QRgb kFace = qRgb(212, 208, 200);       // button face
inline const QRgb kHighlight = qRgb(245, 245, 235);  // button highlight
inline const QRgb kShadow = qRgb(128, 128, 128);     // button shadow
inline const QRgb kParent = qRgb(160, 190, 220);     // the parent's background
inline const QRgb kGrayText = qRgb(109, 109, 109);   // disabled text
inline const QRgb kText = qRgb(20, 20, 120);         // window text
inline const QRgb kWhite = qRgb(255, 255, 255);

inline const std::map<QRgb, char> kButtonLegend = {
    {kFace, 'F'},     {kHighlight, 'H'}, {kShadow, 'S'}, {kParent, '.'},
    {kGrayText, 'G'}, {kText, 'T'},      {kWhite, 'W'}};

}  // namespace controls_test
