#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace qx7 {

// The four pages of the editor, one visible at a time. The three derived pages show levels of
// the channels of their kinds; the channel table is the page the others derive from.
enum class Page : unsigned char {
    Main, // "Fixture Properties ": the channel table
    ColourMix, // "RGBWAU"
    CmyWheel, // "CMY-Color_W"
    GoboShow, // "Gobo--Show"
};

constexpr int PageCount = 4;

// The derived pages, in the order of the page bar.
constexpr std::array<Page, 3> DerivedPages = { Page::ColourMix, Page::CmyWheel, Page::GoboShow };

// One mark per page; the channel table is never marked.
class PageMarks
{
public:
    PageMarks() = default;
    PageMarks(std::initializer_list<Page> marked)
    {
        for (Page page : marked)
            (*this)[page] = true;
    }

    bool &operator[](Page page) { return m_marks[static_cast<std::size_t>(page)]; }
    bool operator[](Page page) const { return m_marks[static_cast<std::size_t>(page)]; }

    bool any() const
    {
        for (bool mark : m_marks) {
            if (mark)
                return true;
        }
        return false;
    }

    bool operator==(const PageMarks &) const = default;

private:
    std::array<bool, PageCount> m_marks {};
};

} // namespace qx7
