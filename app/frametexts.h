#pragma once

#include <string_view>

// Texts the frame shows and the about box repeats. The title is the program's caption
// (applicationidentity.h).
namespace stavemere::frametexts {

// The co-branding offer, on the frame's bottom bar and in the about box ("&&" in the design,
// shown as one "&").
inline constexpr std::u16string_view CoBrandOffer =
    u"Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
    u"your site's name &  link here.";

} // namespace stavemere::frametexts
