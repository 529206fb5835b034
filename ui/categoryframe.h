#pragma once

#include <QGroupBox>

class QKeyEvent;
class QLabel;

namespace stavemere {

// One choice of a selection page: a captioned frame holding its picture and its description,
// which the page names and places.
// The picture and the description answer the pointer; the frame as a whole is what takes the
// keyboard focus, so keyboard users move between choices rather than between their parts.
class CategoryFrame : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoryFrame)

public:
    CategoryFrame(int index, QWidget* parent);

    int Index() const { return m_index; }
    QLabel* picCatagory() const { return m_picture; }
    QLabel* lblInfo() const { return m_info; }

    // Enter, Space and a screen reader's press all come here.
    void Choose();

signals:
    void pictureHovered(int index);
    void infoHovered(int index);
    void pictureClicked(int index);
    void infoClicked(int index);
    void focused(int index);
    void chosen(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QLabel* MakePart();
    bool HandleKey(const QKeyEvent& key);

    int m_index;
    QLabel* m_picture;
    QLabel* m_info;
};

} // namespace stavemere
