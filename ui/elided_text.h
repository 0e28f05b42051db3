#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace mrv::ui {

// Lets a label show as much of a long text as fits its width, ending in an ellipsis, with the whole
// text as its tooltip: a long name never widens the window it is in.
class ElidedText : public QObject {
  public:
    explicit ElidedText(QLabel* label);

    // The eliding of the label, or nullptr for a label that shows its text whole.
    static ElidedText* of(const QLabel* label);

    void setText(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fit();

    QLabel* label;
    QString whole;
};

}  // namespace mrv::ui
