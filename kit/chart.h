#pragma once

#include "kit/controls.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// A chart of values over time. The rules hand it plain numbers, colours and words; the view draws
// them, lets the player zoom and pan, and tells the rules which mark the pointer rests on.
class Chart : public Control {
  public:
    using Control::Control;

    struct Point {
        double x = 0;
        double y = 0;

        bool operator==(const Point&) const = default;
    };
    // One value over time. Lines of the same key are hidden and shown together (a value of the creature
    // and the same value of the one laid over it).
    struct Line {
        std::string key;
        std::string name;
        Color color;
        std::vector<Point> points;
        // Drawn dashed: the second creature's lines.
        bool dashed = false;

        bool operator==(const Line&) const = default;
    };
    // The shaded space between a lower and a higher line, sampled at the same times.
    struct Band {
        std::string key;
        std::string name;
        Color color;
        std::vector<Point> low;
        std::vector<Point> high;

        bool operator==(const Band&) const = default;
    };
    // Something that happened at a time, marked on the time axis; the pointer on it shows its words.
    struct Mark {
        double x = 0;
        std::string text;

        bool operator==(const Mark&) const = default;
    };
    // A stretch of time with a name, shown as a band across the chart.
    struct Span {
        double from = 0;
        double to = 0;
        std::string name;

        bool operator==(const Span&) const = default;
    };
    struct Content {
        // Above the chart, and on the picture saved of it: whose chart it is.
        std::string title;
        std::string timeTitle;
        std::string valueTitle;
        std::vector<Line> lines;
        std::vector<Band> bands;
        std::vector<Mark> marks;
        Color markColor;
        std::vector<Span> spans;
        // The chart's own colours: its background, its words and axes, and its grid.
        Color background{255, 255, 255};
        Color text{0, 0, 0};
        Color grid{192, 192, 192};

        bool operator==(const Content&) const = default;
    };

    enum class Action { None, ShowAll, ZoomIn, ZoomOut, SaveImage };
    struct Request {
        Action action = Action::None;
        // Where SaveImage writes the picture (PNG).
        std::string path = {};
        // Counts the requests, so that the view tells a new one from the one it carried out.
        int number = 0;
    };

    const Content& content() const { return shown; }
    void setContent(Content content) { update(shown, std::move(content)); }

    // The keys of lines, bands and "marks" / "spans" the player has hidden.
    bool keyShown(std::string_view key) const;
    void showKey(std::string_view key, bool shown);

    // The whole time and every value in view again.
    void showAll() { request({.action = Action::ShowAll}); }
    void zoomIn() { request({.action = Action::ZoomIn}); }
    void zoomOut() { request({.action = Action::ZoomOut}); }
    // Asks the view to write what it shows to `path` as a PNG picture, whole or not at all. A chart no
    // view shows writes nothing; imageFailure() then says so.
    void saveImage(std::string path);
    const Request& lastRequest() const { return requested; }
    // The view's answer to the last SaveImage: nothing when it wrote the picture, else the failure's text.
    const std::optional<std::string>& imageFailure() const { return failedImage; }
    void reportImage(std::optional<std::string> failure) { failedImage = std::move(failure); }

    // The player's pointer came to rest on the marks at that index (several at one time are one mark
    // for the pointer), or left them (-1).
    void pointAtMark(int index);
    int markPointedAt() const { return pointedMark; }
    Handler onPointAtMark;

    static constexpr const char* kMarksKey = "marks";
    static constexpr const char* kSpansKey = "spans";

  private:
    void request(Request next);

    Content shown;
    std::vector<std::string> hiddenKeys;
    Request requested;
    std::optional<std::string> failedImage;
    int pointedMark = -1;
};

}  // namespace mrv
