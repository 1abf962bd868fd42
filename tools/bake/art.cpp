/*
 * Turns SVG sources into jobs that have rsvg-convert draw them at full size and at smaller sizes.
 * PlanArt walks the folder and ReadSvg expands a file's includes; then PictureJob plans one
 * picture, or PlanSheet splits the file into symbols and variants. Elements are found by plain
 * text search, and Cut removes what it finds, so what is left of a sheet after the cutting is the
 * part its pictures share. Sources are read while planning: a job holds its finished SVG text by
 * value and can run later on another thread.
 */
#include "art.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <sstream>

namespace bake {
namespace {

// Larger pictures are seldom shown small: they keep one level, and are baked at half size only for small windows.
constexpr double kLargePixels = 300000;
// The smaller levels' files, each half the size of the one before.
constexpr std::array<std::string_view, 2> kHalvings{".half", ".quarter"};

struct Element {
  std::string tag;  // the opening one
  std::string inner;
  // Where the element began in the text it was cut from. It is a valid place to insert at only
  // until that text changes again.
  std::size_t at;

  std::string Attribute(const std::string& name) const {
    // The search starts at index 1, so tag[i - 1] is in range. The space before the name matters:
    // without that test, asking for "border" would also find "data-border". A missing attribute
    // gives an empty string.
    for (std::size_t i = 0; (i = tag.find(name + "=\"", i + 1)) != std::string::npos;) {
      const std::size_t start = i + name.size() + 2;
      if (std::isspace(tag[i - 1])) return tag.substr(start, tag.find('"', start) - start);
    }
    return "";
  }

  // The fallback also sets how many numbers are expected. Reading stops at the first thing that is
  // no number, so "4,4,4,4" yields one number instead of four and throws.
  std::vector<double> Numbers(const std::string& name, const std::vector<double>& fallback) const {
    std::istringstream text(Attribute(name));
    const std::vector<double> numbers(std::istream_iterator<double>(text), {});
    if (!numbers.empty() && numbers.size() != fallback.size()) throw std::runtime_error("bad " + name + " in " + tag);
    return numbers.empty() ? fallback : numbers;
  }
};

// Cuts the first element that opens with `opening` out of the text. Such elements do not nest.
std::optional<Element> Cut(std::string& text, const std::string& opening) {
  const std::size_t start = text.find("<" + opening);
  if (start == std::string::npos) return std::nullopt;
  const std::string closing = "</" + opening.substr(0, opening.find(' ')) + ">";
  // Without a '>' the find gives npos, and adding 1 wraps it to 0, which the checks below take as
  // missing.
  const std::size_t inner = text.find('>', start) + 1;
  const bool isEmpty = inner > 0 && text[inner - 2] == '/';
  const std::size_t end = isEmpty ? inner : text.find(closing, inner);
  if (inner == 0 || end == std::string::npos) throw std::runtime_error(closing + " is missing");
  Element element{text.substr(start, inner - start), text.substr(inner, end - inner), start};
  text.erase(start, end - start + (isEmpty ? 0 : closing.size()));
  return element;
}

// An include's href is relative to the art folder, not to the including file, and only the inner
// part of the included SVG is used. The depth limit turns files that include each other into an
// error instead of endless recursion.
Element ReadSvg(const fs::path& file, const fs::path& folder, int depth = 0) {
  std::string text = ReadFile(file);
  std::optional<Element> svg = Cut(text, "svg");
  if (!svg || depth > 8) throw std::runtime_error(file.filename().string() + " is not a usable SVG file");
  while (const auto include = Cut(svg->inner, "include ")) {
    svg->inner.insert(include->at, ReadSvg(folder / include->Attribute("href"), folder, depth + 1).inner);
  }
  return *svg;
}

Job PictureJob(const fs::path& source, const std::string& path, const Element& picture, const std::string& shared) {
  const std::vector<double> box = picture.Numbers("viewBox", {0, 0, 0, 0});
  const std::vector<double> border = picture.Numbers("data-border", {0, 0, 0, 0});
  const double density = picture.Numbers("data-density", {1})[0];
  const double width = box[2], height = box[3];
  if (width <= 0 || height <= 0) throw std::runtime_error(path + " has no viewBox");
  const bool centred = box[0] == 0 && box[1] == 0;
  // A 400 x 400 picture at density 2 has 640000 pixels and is large. One of 100 x 100 at density 2
  // has 40000 and gets three levels; at density 1 it gets two.
  const bool isLarge = width * height * density * density > kLargePixels;
  const int levels = isLarge ? 1 : density > 1 ? 3 : 2;
  const int halvings = isLarge ? 1 : static_cast<int>(kHalvings.size());
  // The pivot defaults to the drawing's origin, as a share of the size, with y counted from the
  // bottom. A viewBox of "-50 -80 100 100" gives 0.5 and 1 - 0.8 = 0.2; one that starts at 0 0
  // gives the centre.
  const Json facts{
      {"size", {width, height}},
      {"pivot", picture.Numbers("data-pivot", {centred ? 0.5 : -box[0] / width, centred ? 0.5 : 1 + box[1] / height})},
      {"borderMin", {border[0], border[3]}},
      {"borderMax", {border[2], border[1]}},
      {"density", density},
      {"levels", levels},
      {"halvings", halvings}};
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{}" )"
      R"(width="{:.0f}" height="{:.0f}" preserveAspectRatio="none">{}{}</svg>)",
      picture.Attribute("viewBox"), std::ceil(width * density), std::ceil(height * density), shared, picture.inner);
  const std::string output = path + ".png";
  return {source, output, svg + facts.dump(), [=](const fs::path& resources) {
            const fs::path expanded = resources / (path + ".svg");
            WriteFile(expanded, svg);
            RunProgram({"rsvg-convert", "-o", resources / output, expanded});
            Outputs outputs{{output, facts}};
            for (int i = 0; i < halvings; ++i) {
              const std::string file = output + std::string(kHalvings[i]);
              // At density 2, a picture 100 units wide is 200 pixels, and its smaller files are
              // 100 and 50.
              const double scale = density / (2 << i);
              RunProgram({"rsvg-convert", "-w", fmt::format("{:.0f}", std::max(1.0, width * scale)), "-h",
                          fmt::format("{:.0f}", std::max(1.0, height * scale)), "-o", resources / file, expanded});
              // Listed even without facts, because WriteIndex deletes files that no job's outputs
              // name.
              outputs[file] = Json::object();
            }
            fs::remove(expanded);
            return outputs;
          }};
}

// The sheet is taken by value because the cutting changes it. The id "cat-{variant}" with the
// variants "red" and "blue" gives cat-red and cat-blue. The variant's style comes after the shared
// part, so it wins over equally specific rules there.
void PlanSheet(const fs::path& file, const fs::path& outputFolder, Element sheet, std::vector<Job>& jobs) {
  constexpr std::string_view kToken = "{variant}";
  std::vector<Element> variants, symbols;
  while (auto variant = Cut(sheet.inner, "style data-variant")) variants.push_back(*variant);
  while (auto symbol = Cut(sheet.inner, "symbol ")) symbols.push_back(*symbol);
  for (const Element& symbol : symbols) {
    const std::string id = symbol.Attribute("id");
    const std::size_t token = id.find(kToken);
    if (token == std::string::npos) {
      jobs.push_back(PictureJob(file, outputFolder / id, symbol, sheet.inner));
      continue;
    }
    for (const Element& variant : variants) {
      const std::string name = std::string(id).replace(token, kToken.size(), variant.Attribute("data-variant"));
      jobs.push_back(
          PictureJob(file, outputFolder / name, symbol, sheet.inner + "<style>" + variant.inner + "</style>"));
    }
  }
}

}  // namespace

void PlanArt(const fs::path& folder, std::vector<Job>& jobs) {
  ForEachSource(folder, ".svg", [&](const fs::path& file) {
    // "ui/icons.sheet.svg" becomes "ui/icons.sheet", whose extension then picks the branch. A
    // sheet's pictures go into "ui" under their symbols' ids; a .defs file makes no picture of its
    // own.
    const fs::path path = file.lexically_relative(folder).replace_extension();
    if (path.extension() == ".defs") return;
    if (path.extension() == ".sheet") return PlanSheet(file, path.parent_path(), ReadSvg(file, folder), jobs);
    jobs.push_back(PictureJob(file, path, ReadSvg(file, folder), ""));
  });
}

}  // namespace bake
