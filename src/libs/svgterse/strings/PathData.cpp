/*
 * Reads SVG path data and sends it to a Path as moves, lines and cubic curves. Each round of Read
 * chooses a command, runs it with its numbers, and records it as the previous one, on which
 * implied repeats, smooth curves and reopened subpaths depend. Coordinates are made absolute as
 * they are read, from current_, which therefore must not change until all the points of a command
 * are in. The first error ends the reading, and what was drawn before it stays.
 */
#include "libs/svgterse/Tracing.h"
#include "libs/svgterse/strings/ArcToCurve.h"
#include "libs/svgterse/strings/SVGStringParser.h"
#include "libs/svgterse/strings/TextReader.h"
#include "platform/lumo/core/Assertions.h"

namespace SVGTerse::SVGStringParser {
namespace {

bool IsCommand(char c)
{
    return std::string_view("mlhvcsqtaz").find(ToLower(c)) != std::string_view::npos;
}

bool BeginsNumber(char c)
{
    // The comma is included so that "L1 1,2 2" carries on with the same command; ReadNumber skips
    // it later.
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == ',';
}

/// Replays path data onto a path, up to the first error.
class PathDataReader {
public:
    PathDataReader(std::string_view text, Path& path)
        : reader_(text)
        , path_(path)
    {
    }

    void Read()
    {
        reader_.SkipWhitespace();
        if (ToLower(reader_.Peek()) != 'm')
            return;
        while (reader_.SkipWhitespace() && ChooseCommand() && RunCommand())
            previous_ = command_;
    }

private:
    bool ChooseCommand()
    {
        if (BeginsNumber(reader_.Peek())) {
            // Numbers without a letter repeat the last command, except that pairs after a move are
            // lines: "m1 1 2 2" is a move and a line. The value of relative_ carries over, so that
            // line is relative too.
            command_ = previous_ == 'm' ? 'l' : previous_;
            return previous_ != 'z';
        }
        for (const char skipped : reader_.TakeWhile([](char c) { return !IsCommand(c); })) {
            if (IsLetter(skipped))
                Trace(kParseTrace, "parsePathString UNHANDLED: ", skipped);
        }
        command_ = ToLower(reader_.Peek());
        // A lower-case letter makes the command relative. Both values must be taken before Advance
        // steps past the letter.
        relative_ = command_ == reader_.Peek();
        // At the end of the text there is nothing to step over, and the empty result ends the
        // loop.
        return !reader_.Advance(1).empty();
    }

    bool RunCommand()
    {
        // Drawing may go on after a close without a move. Close has put current_ back at the start
        // of the subpath, so in "M1 1 H9 V9 Z L5 5" the last line leaves from (1,1).
        if (previous_ == 'z' && command_ != 'z' && command_ != 'm')
            path_.MoveTo(current_);

        PointF a, b, c;
        switch (command_) {
        case 'm':
            return ReadPoint(a) && Move(a);
        case 'l':
            return ReadPoint(a) && Line(a);
        case 'h':
            return ReadCoordinate(a.x, current_.x) && Line({a.x, current_.y});
        case 'v':
            return ReadCoordinate(a.y, current_.y) && Line({current_.x, a.y});
        case 'c':
            // The && chain reads the points in order and draws once all are there, so an
            // incomplete curve adds nothing.
            return ReadPoint(a) && ReadPoint(b) && ReadPoint(c) && Cubic(a, b, c);
        case 's':
            return ReadPoint(b) && ReadPoint(c) && Cubic(Reflected(cubicControl_), b, c);
        case 'q':
            return ReadPoint(a) && ReadPoint(b) && Quadratic(a, b);
        case 't':
            // The stored control point belongs to an earlier curve unless the previous command was
            // quadratic; otherwise the current point serves, as SVG lays down.
            return ReadPoint(b)
                   && Quadratic(previous_ == 'q' || previous_ == 't' ? Reflected(quadraticControl_) : current_, b);
        case 'a':
            return ReadArc();
        default:
            return Close();
        }
    }

    bool ReadNumber(float& number)
    {
        reader_.SkipSeparator();
        const auto read = reader_.ReadNumber();
        number = read.value_or(0);
        return read.has_value();
    }

    bool ReadCoordinate(float& coordinate, float origin)
    {
        const bool read = ReadNumber(coordinate);
        coordinate += relative_ ? origin : 0;
        return read;
    }

    bool ReadPoint(PointF& point) { return ReadCoordinate(point.x, current_.x) && ReadCoordinate(point.y, current_.y); }

    // Takes exactly one character, because flags may touch what follows: in "0110" the two flags
    // are 0 and 1, and 10 is left as a coordinate.
    bool ReadFlag(bool& flag)
    {
        reader_.SkipSeparator();
        flag = reader_.Take('1');
        return flag || reader_.Take('0');
    }

    bool ReadArc()
    {
        Arc arc{.from = current_};
        if (!(ReadNumber(arc.radiusX) && ReadNumber(arc.radiusY) && ReadNumber(arc.angle) && ReadFlag(arc.large)
              && ReadFlag(arc.sweep) && ReadPoint(arc.to)))
            return false;

        const float angle = std::exchange(arc.angle, 0);
        ASSERT(angle == 0);
        ArcToCurve(path_, arc, cubicControl_);
        Trace(kParseTrace, "parsePathString ArcToCurve: controlPoint: ", cubicControl_.x, ",", cubicControl_.y);
        current_ = arc.to;
        return true;
    }

    PointF Reflected(PointF control) const { return current_ * 2 - control; }

    bool Move(PointF to)
    {
        path_.MoveTo(to);
        current_ = subpathStart_ = cubicControl_ = to;
        return true;
    }

    bool Line(PointF to)
    {
        path_.LineTo(to);
        current_ = cubicControl_ = to;
        return true;
    }

    bool Cubic(PointF control1, PointF control2, PointF to)
    {
        path_.CurveTo(control1, control2, to);
        cubicControl_ = control2;
        current_ = to;
        return true;
    }

    bool Quadratic(PointF control, PointF to)
    {
        // Raises the quadratic to the same curve as a cubic, with handles two thirds of the way to
        // the control point. From (0,0) by (3,3) to (6,0) they are (2,2) and (4,2).
        const auto toward = [control](PointF end) { return end + (control - end) * 2 / 3; };
        path_.CurveTo(toward(current_), toward(to), to);
        quadraticControl_ = control;
        // Resetting cubicControl_ to the end makes a following "s" start with its control at the
        // current point.
        current_ = cubicControl_ = to;
        return true;
    }

    bool Close()
    {
        // A repeated "z" does not close the path a second time.
        if (previous_ != 'z')
            path_.ClosePath();
        current_ = cubicControl_ = subpathStart_;
        return true;
    }

    TextReader reader_;
    Path& path_;
    char command_ = 'm'; ///< In lower case, like `previous_`.
    char previous_ = 'm';
    bool relative_ = false;
    PointF current_;
    PointF subpathStart_;
    PointF cubicControl_; ///< The current point when there is no curve to continue.
    PointF quadraticControl_;
};

} // namespace

void ParsePathString(std::string_view text, Path& path)
{
    PathDataReader(text, path).Read();
}

} // namespace SVGTerse::SVGStringParser
