#pragma once

#include "model/grids.h"
#include "model/page.h"
#include "model/refusal.h"
#include "model/result.h"

#include <QList>

namespace qx7 {

struct Fixture;

// Who asked for a derived page: a page button, or the profile loader, which prepares the
// page's columns without showing it.
enum class Origin { Loader, PageButton };

// Entering a derived page rebuilds its columns from the channel table: binds the channels of
// its kinds in channel order (Fixture::binding), checks the limits, fills new or changed groups
// with defaults and clears the page's marks. The value is the page to show: the page itself for a
// page button, nothing for the loader or when the entry is refused (the CMY and colour-wheel page
// still opens when refused, with its grids as they were). Page::Main enters the channel table,
// which needs nothing.
Result<Page> enterPage(Fixture &fixture, Page page, Origin origin);

// A page button while `current` is shown: enters `target`. The value is the page to show; the
// page shown again is nothing to do. (The page left idles its grids on screen even when the
// target then refuses to open: that look is the editor's.)
Result<Page> switchPage(Fixture &fixture, Page current, Page target);

// The first of a page's kinds with more channels in the channel table than the page has groups
// for it: the kind whose limit an entry would refuse. Nothing when the page can be entered.
const GridKind *overfullKind(const Fixture &fixture, Page page);

// The three derived pages entered as the loader enters them, in the order of the page bar: what
// a fixture saved without the user visiting its pages (an import saved from the command line)
// needs, so that it gets the bindings and default levels the pages give. Returns the refusals,
// in that order.
QList<Refusal> enterDerivedPages(Fixture &fixture);

} // namespace qx7
