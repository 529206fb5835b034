#pragma once

#include "reading/reading.h"

#include <QString>
#include <string>

namespace stavemere {

// What the journal's exports write alike.
QString FromU16(const std::u16string& text);
// "Program" or "Hand".
QString CastByName(CastBy castBy);
// The widest spread's number of places: the CSV's place columns.
int MostPlaces();

} // namespace stavemere
