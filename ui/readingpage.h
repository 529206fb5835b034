#pragma once

#include <vector>

class QImage;
class QWidget;

namespace stavemere {

struct Note;
struct Reading;

// What the keeper of a reading needs of the page that shows it: the page itself (for its
// shortcuts and as the dialogs' parent), the reading, whether it is shown whole yet, and
// pictures of it.
class ReadingPage {
public:
    virtual QWidget& Widget() = 0;
    virtual const Reading& ShownReading() const = 0;
    // The notes of a reading opened from a file, which keeping it again must not lose.
    virtual const std::vector<Note>& ShownNotes() const = 0;
    virtual bool IsReadingComplete() const = 0;
    // The stones as they lie in the spread, drawn at twice the screen's scale for print.
    virtual QImage StonesPicture() const = 0;
    // The page as it is on screen.
    virtual QImage PagePicture() = 0;

protected:
    ~ReadingPage() = default;
};

} // namespace stavemere
