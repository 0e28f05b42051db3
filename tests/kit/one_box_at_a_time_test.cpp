#include "kit/one_box_at_a_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

// Boxes that note when each opens and closes, and run what the player's desktop would run while one of
// them waits: the ticks of timers behind it.
class WaitingBoxes : public Dialogs {
  public:
    void information(const std::string& text) override { wait("information " + text); }
    void warning(const std::string& text) override { wait("warning " + text); }
    void error(const std::string& text) override { wait("error " + text); }
    bool confirm(const std::string& text) override {
        wait("confirm " + text);
        return true;
    }

    std::function<void()> whileWaiting;
    Lines events;

  private:
    void wait(const std::string& box) {
        events.push_back("open " + box);
        // The member is emptied before the call, so a box shown from inside the callback does not
        // run it again, and the callback may set a new one for the next box.
        if (whileWaiting) std::exchange(whileWaiting, nullptr)();
        events.push_back("close " + box);
    }
};

TEST(OneBoxAtATime, AnErrorRaisedBehindAnOpenBoxShowsOnceItIsAnswered) {
    struct Case {
        const char* what;
        std::function<void(Dialogs&)> show;
        const char* box;
    };
    const Case cases[] = {
        {"information", [](Dialogs& boxes) { boxes.information("Olá"); }, "information Olá"},
        {"warning", [](Dialogs& boxes) { boxes.warning("Cuidado"); }, "warning Cuidado"},
        {"confirmation", [](Dialogs& boxes) { EXPECT_TRUE(boxes.confirm("Certeza?")); }, "confirm Certeza?"},
        {"error", [](Dialogs& boxes) { boxes.error("Primeiro"); }, "error Primeiro"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        WaitingBoxes boxes;
        OneBoxAtATime oneAtATime(boxes);
        boxes.whileWaiting = [&] {
            // The first box is still open here, so both errors are held, and they must come out in
            // the order they were raised.
            oneAtATime.error("Falhou");
            oneAtATime.error("Falhou de novo");
        };
        test.show(oneAtATime);
        EXPECT_EQ(boxes.events, (Lines{"open " + std::string(test.box), "close " + std::string(test.box),
                                       "open error Falhou", "close error Falhou", "open error Falhou de novo",
                                       "close error Falhou de novo"}));
    }
}

TEST(OneBoxAtATime, AnErrorRaisedBehindAWaitingErrorWaitsItsTurnToo) {
    WaitingBoxes boxes;
    OneBoxAtATime oneAtATime(boxes);
    boxes.whileWaiting = [&] {
        oneAtATime.error("Segundo");
        // The outer callback has already left the member, so this one stays for the next box to
        // open, which is the held error Segundo.
        boxes.whileWaiting = [&] { oneAtATime.error("Terceiro"); };
    };
    oneAtATime.information("Olá");
    EXPECT_EQ(boxes.events, (Lines{"open information Olá", "close information Olá", "open error Segundo",
                                   "close error Segundo", "open error Terceiro", "close error Terceiro"}));
}

// A box that fails to show (no desktop to show it on) leaves the next ones free to show.
TEST(OneBoxAtATime, ABoxThatFailsToShowDoesNotHoldTheOthersBack) {
    struct FailingBoxes : WaitingBoxes {
        // Throws before anything is noted, so the list stays empty until the error below.
        void information(const std::string&) override { throw std::runtime_error("sem tela"); }
    } boxes;
    OneBoxAtATime oneAtATime(boxes);
    EXPECT_THROW(oneAtATime.information("Olá"), std::runtime_error);
    oneAtATime.error("Falhou");
    EXPECT_EQ(boxes.events, (Lines{"open error Falhou", "close error Falhou"}));
}

// The desktop ending the program: nobody is there to answer, so nothing may wait for an answer.
TEST(OneBoxAtATime, WithThePlayerAwayNoBoxWaitsAndEveryQuestionIsAnsweredNo) {
    WaitingBoxes boxes;
    OneBoxAtATime oneAtATime(boxes);
    boxes.whileWaiting = [&] {
        oneAtATime.error("Falhou");
        // Called after an error is already held, which must be dropped as well as the boxes asked
        // for later.
        oneAtATime.playerAway();
    };
    oneAtATime.information("Olá");
    oneAtATime.warning("Cuidado");
    oneAtATime.error("De novo");
    EXPECT_FALSE(oneAtATime.confirm("Certeza?"));
    EXPECT_EQ(boxes.events, (Lines{"open information Olá", "close information Olá"}));
}

}  // namespace
}  // namespace mrv
