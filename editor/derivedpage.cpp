#include "derivedpage.h"

namespace qx7 {

DerivedPage::DerivedPage(Page page, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
{
    switch (page) {
    case Page::ColourMix:
        setObjectName(QStringLiteral("colourMixPage"));
        break;
    case Page::CmyWheel:
        setObjectName(QStringLiteral("cmyWheelPage"));
        break;
    case Page::GoboShow:
        setObjectName(QStringLiteral("goboShowPage"));
        break;
    case Page::Main:
        break;
    }
}

} // namespace qx7
