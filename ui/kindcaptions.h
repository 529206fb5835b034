#pragma once

#include "lore/kinds.h"
#include "lore/statictext.h"

namespace stavemere {

namespace detail {
template <auto Kind>
inline constexpr auto KindCaptionChars = statictext::ascii<Name(Kind).size()>(Name(Kind));
} // namespace detail

// A kind's name (lore/kinds.h) as a control table's caption.
template <auto Kind> inline constexpr const char* Caption = detail::KindCaptionChars<Kind>.data();

} // namespace stavemere
