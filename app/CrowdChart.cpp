/*
 * Builds the whole SVG document in one string. CrowdChart writes the root element, background and
 * title, then makes four Panel objects that append to that string through a reference. A Panel
 * writes its frame and axis labels when constructed, and each later Line or Band call adds a shape
 * and then its legend line, so the order of calls is the order of painting. Values become pixels
 * in X and Y, and text in Num.
 */
#include "app/CrowdChart.h"

#include "platform/engine/Text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

namespace sirens::app {

namespace {
// Layout, in pixels: the plotting width, the margins round it (the right one holds the legends),
// each panel's height and the gap between panels.
constexpr double kPlotWidth = 560, kLeft = 56, kRight = 190, kTop = 40, kPanel = 150, kGap = 34;
constexpr double kWidth = kLeft + kPlotWidth + kRight;
// Legend lines, one per series, this far apart: thirteen states fit beside a panel.
constexpr double kKeyStep = 11;

// One colour per Markov state, and for the other series.
const std::array<const char*, CrowdRow::kStates> kStateColours = {
    "#9e9e9e", "#e91e63", "#ff9800", "#4caf50", "#f06292", "#ad1457", "#880e4f",
    "#d81b60", "#ffb74d", "#ef6c00", "#e65100", "#bf360c", "#607d8b"};
// Indexed by state number, in step with kStateColours and CrowdRow::states; all three must keep
// the same order.
const char* const kStateTitles[CrowdRow::kStates] = {
    "S0 rest",         "S1 to mate",  "S2 to prey",  "S3 wander",   "S4 wants mate", "S5 court known", "S6 court new",
    "S7 mate",         "S8 wants food", "S9 trade known", "S10 trade new", "S11 attack/eat", "S12 emergency"};

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Works one character at a time, so the ampersands it writes are not escaped again. A bare
// ampersand in a caller's title would break the XML.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A panel's frame, title, axis labels, and series drawn against its own y range.
class Panel {
 public:
  // index counts from the top: panel 2 starts at 40 + 2 * (150 + 34) = 408. X divides by
  // lastMinute_ and Y by yMax_, so both are kept above zero here; without rows, or with a series
  // that is zero throughout, the scale runs from 0 to 1. svg must outlive the panel.
  Panel(std::string& svg, int index, double lastMinute, double yMax, std::string_view title)
      : svg_(svg), top_(kTop + index * (kPanel + kGap)), lastMinute_(std::max(lastMinute, 1e-9)),
        yMax_(yMax > 0 ? yMax : 1) {
    svg_ += engine::Str("<rect x=\"", Num(kLeft), "\" y=\"", Num(top_), "\" width=\"", Num(kPlotWidth),
                        "\" height=\"", Num(kPanel), "\" fill=\"#fafafa\" stroke=\"#bbb\"/>\n");
    svg_ += engine::Str("<text x=\"", Num(kLeft), "\" y=\"", Num(top_ - 6), "\" font-weight=\"bold\">",
                        Escaped(title), "</text>\n");
    Label(kLeft - 6, top_ + 4, engine::Str(Num(yMax_)), "end");
    Label(kLeft - 6, top_ + kPanel, "0", "end");
    Label(kLeft + kPlotWidth, top_ + kPanel + 14, engine::Str(Num(lastMinute), " min"), "end");
  }

  double X(double minute) const { return kLeft + kPlotWidth * minute / lastMinute_; }
  // SVG's y grows downwards, so zero lies on the bottom edge. The clamp holds values inside the
  // frame: with yMax_ 40, a value of 10 lands a quarter of the way up and 50 lands on the top
  // edge.
  double Y(double v) const { return top_ + kPanel * (1 - std::clamp(v / yMax_, 0.0, 1.0)); }

  // A line through (minute, value) of every row.
  void Line(const std::vector<CrowdRow>& rows, const std::function<double(const CrowdRow&)>& value, const char* colour,
            std::string_view name) {
    std::string points;
    for (const CrowdRow& r : rows) points += engine::Str(Num(X(r.minute)), ",", Num(Y(value(r))), " ");
    svg_ += engine::Str("<polyline fill=\"none\" stroke=\"", colour, "\" stroke-width=\"1.5\" points=\"", points,
                        "\"/>\n");
    // A polyline with a single point draws nothing, so a timeline of one row gets a dot.
    if (rows.size() == 1)
      svg_ += engine::Str("<circle cx=\"", Num(X(rows[0].minute)), "\" cy=\"", Num(Y(value(rows[0]))),
                          "\" r=\"3\" fill=\"", colour, "\"/>\n");
    Key(colour, name);
  }
  // The band between two cumulative values of every row.
  void Band(const std::vector<CrowdRow>& rows, const std::function<double(const CrowdRow&)>& below,
            const std::function<double(const CrowdRow&)>& above, const char* colour, std::string_view name) {
    // The outline starts at minute 0 on the first row's lower bound, follows the upper bound to
    // the right, then returns along the lower bound, and the polygon closes itself. Without rows
    // front() is not touched and only this point remains.
    std::string points = engine::Str(Num(X(0)), ",", Num(Y(rows.empty() ? 0 : below(rows.front()))), " ");
    for (const CrowdRow& r : rows) points += engine::Str(Num(X(r.minute)), ",", Num(Y(above(r))), " ");
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) points += engine::Str(Num(X(r->minute)), ",", Num(Y(below(*r))), " ");
    svg_ += engine::Str("<polygon fill=\"", colour, "\" stroke=\"none\" points=\"", points, "\"/>\n");
    Key(colour, name);
  }

 private:
  void Label(double x, double y, const std::string& text, const char* anchor) {
    svg_ += engine::Str("<text x=\"", Num(x), "\" y=\"", Num(y), "\" text-anchor=\"", anchor, "\">", Escaped(text),
                        "</text>\n");
  }
  void Key(const char* colour, std::string_view name) {
    // Baselines fall 9, 20, 31 and so on below the panel's top. The fourteenth, at 9 + 13 * 11 =
    // 152, is within the limit of 160; a fifteenth, at 163, is dropped while its series stays
    // drawn.
    const double y = top_ + 9 + keys_ * kKeyStep;
    if (y > top_ + kPanel + 10) return;  // the panel's legend is full
    svg_ += engine::Str("<rect x=\"", Num(kLeft + kPlotWidth + 12), "\" y=\"", Num(y - 8), "\" width=\"8\" height=\"8\" fill=\"",
                        colour, "\"/>\n");
    Label(kLeft + kPlotWidth + 24, y, std::string(name), "start");
    ++keys_;
  }

  std::string& svg_;
  double top_;
  double lastMinute_;
  double yMax_;
  int keys_ = 0;
};

template <typename F>
double Largest(const std::vector<CrowdRow>& rows, F&& value) {
  double most = 0;
  for (const CrowdRow& r : rows) most = std::max(most, static_cast<double>(value(r)));
  return most;
}
}  // namespace

std::string CrowdChart(const std::vector<CrowdRow>& rows, std::string_view title) {
  // 40 + 4 * (150 + 34) = 776 pixels; the 4 must match the number of panels made below.
  const double height = kTop + 4 * (kPanel + kGap);
  std::string svg = engine::Str("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
                                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", Num(kWidth), "\" height=\"",
                                Num(height), "\" viewBox=\"0 0 ", Num(kWidth), " ", Num(height),
                                "\" font-family=\"sans-serif\" font-size=\"11\">\n");
  svg += engine::Str("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
  svg += engine::Str("<text x=\"", Num(kLeft), "\" y=\"18\" font-size=\"14\" font-weight=\"bold\">", Escaped(title),
                     "</text>\n");
  const double last = rows.empty() ? 1 : rows.back().minute;

  Panel citizens(svg, 0, last, Largest(rows, [](const CrowdRow& r) { return r.size; }), "Citizens");
  citizens.Line(rows, [](const CrowdRow& r) { return r.size; }, "#3f51b5", "size");
  citizens.Line(rows, [](const CrowdRow& r) { return r.zombies; }, "#795548", "zombies");
  citizens.Line(rows, [](const CrowdRow& r) { return r.deaths; }, "#f44336", "deaths this minute");
  citizens.Line(rows, [](const CrowdRow& r) { return r.births; }, "#4caf50", "births this minute");

  Panel energy(svg, 1, last, Largest(rows, [](const CrowdRow& r) { return r.meanEnergy; }), "Mean energy");
  energy.Line(rows, [](const CrowdRow& r) { return r.meanEnergy; }, "#ff9800", "mean energy");

  Panel states(svg, 2, last, 1, "Share of citizens in each Markov state");
  for (int s = 0; s < CrowdRow::kStates; ++s) {
    // upTo(n) sums the shares of states 0 to n - 1, so state s fills the band from upTo(s) to
    // upTo(s + 1). With shares of 0.2 for S0 and 0.5 for S1, S1 runs from 0.2 to 0.7. n is
    // captured by value because the returned function outlives the call.
    auto upTo = [](int n) {
      return [n](const CrowdRow& r) {
        double sum = 0;
        for (int k = 0; k < n; ++k) sum += r.states[static_cast<size_t>(k)];
        return sum;
      };
    };
    // A state that no row shows is left out along with its legend line; its share is zero, so the
    // bands above it do not move.
    if (Largest(rows, [s](const CrowdRow& r) { return r.states[static_cast<size_t>(s)]; }) > 0)
      states.Band(rows, upTo(s), upTo(s + 1), kStateColours[static_cast<size_t>(s)], kStateTitles[s]);
  }

  // ln 8 is about 2.079, so a scale of 2.1 keeps the largest Shannon index just under the top
  // edge.
  Panel diversity(svg, 3, last, 2.1, "Diversity of the eight kinds");
  diversity.Line(rows, [](const CrowdRow& r) { return r.shannon; }, "#009688", "Shannon index (max ln 8)");
  diversity.Line(rows, [](const CrowdRow& r) { return r.evenness; }, "#9c27b0", "evenness (max 1)");

  svg += "</svg>\n";
  return svg;
}

}  // namespace sirens::app
