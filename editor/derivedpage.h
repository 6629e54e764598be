#pragma once

#include "page.h"

#include <QWidget>

namespace qx7 {

// A page derived from the channel table (colour mix, CMY and colour wheel, gobo and show).
// Its grid of levels is not shown yet; the page exists so the page bar can enter and leave it.
class DerivedPage : public QWidget
{
    Q_OBJECT

public:
    explicit DerivedPage(Page page, QWidget *parent = nullptr);

    Page page() const { return m_page; }

private:
    Page m_page;
};

} // namespace qx7
