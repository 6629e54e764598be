#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qx7::test {

// Answers the next modal dialog as soon as it is up, after letting `look` inspect it, so that a
// real dialog under test never waits for a person.
class Answerer : public QObject
{
public:
    explicit Answerer(std::function<void(QWidget *)> look) : m_look(std::move(look))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                m_timer.stop();
                m_look(dialog);
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget *)> m_look;
    QTimer m_timer;
};

} // namespace qx7::test
