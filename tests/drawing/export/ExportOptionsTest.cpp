#include "drawing/export/PlanExport.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportOptions, ValuesAreTakenOrRefusedWithTheirReason) {
  static const struct {
    const char* name;
    const char* value;
    const char* reason;  // empty: taken
  } cases[] = {
      {"--page", "A4", ""},
      {"--page", "Letter", ""},
      {"--page", "420x297mm", ""},
      {"--page", "B7", "--page B7: not a page size: give A3, A4, A5, letter or WIDTHxHEIGHTmm (200x300mm)"},
      {"--page", "210x297", "--page 210x297: not a page size: give A3, A4, A5, letter or WIDTHxHEIGHTmm (200x300mm)"},
      {"--page", "0x297mm", "--page 0x297mm: not a page size: give A3, A4, A5, letter or WIDTHxHEIGHTmm (200x300mm)"},
      {"--margin", "12.5", ""},
      {"--margin", "10mm", ""},
      {"--margin", "-1", "--margin -1: give the margin in millimetres, 0 or more"},
      {"--gcode", "marlin-servo", ""},
      {"--gcode", "makerbot",
       "--gcode makerbot: not a G-code profile: give grbl-servo, grbl-z, cnc-z, marlin-servo, laser"},
      {"--feed", "0", "--feed 0: give a feed in mm/min above 0"},
      {"--feed", "fast", "--feed fast: give a feed in mm/min above 0"},
      {"--pen-up", "nan", "--pen-up nan: give a level: an S value, an angle or a Z in mm"},
      {"--dwell", "61", "--dwell 61: give the seconds to wait after each pen move, 0 to 60"},
      {"--dwell", "0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.value);
    ExportOptions o;
    EXPECT_EQ(ExportOptionOf(c.name), ExportOptionKind::Value);
    EXPECT_EQ(SetExportOption(o, c.name, c.value), c.reason);
  }
  EXPECT_EQ(ExportOptionOf("--landscape"), ExportOptionKind::Flag);
  EXPECT_EQ(ExportOptionOf("--sort"), ExportOptionKind::None);
}

TEST(ExportOptions, TogetherTheyMustMakeSense) {
  static const struct {
    std::vector<std::pair<const char*, const char*>> set;
    ExportFormat format;
    const char* reason;
  } cases[] = {
      {{{"--page", "A4"}, {"--margin", "20"}, {"--landscape", ""}}, ExportFormat::Svg, ""},
      {{{"--page", "A5"}, {"--margin", "74"}},
       ExportFormat::Svg,
       "--margin 74: leaves no room on a page of 148 x 210 mm"},
      {{{"--margin", "74"}}, ExportFormat::Svg, ""},  // round the drawing's own size
      {{{"--landscape", ""}}, ExportFormat::Hpgl, "--landscape turns a page: give --page too"},
      {{{"--gcode", "grbl-z"}},
       ExportFormat::Hpgl,
       "--gcode, --feed, --pen-feed, --pen-up, --pen-down and --dwell are for G-code: the output is not a .gcode or .nc "
       "file"},
      {{{"--gcode", "grbl-z"}, {"--pen-down", "5"}},
       ExportFormat::Gcode,
       "--pen-down 5: the pen's Z down must be below its Z up, 5"},
      {{{"--gcode", "laser"}, {"--pen-up", "10"}},
       ExportFormat::Gcode,
       "--pen-up: laser switches off with M5 and takes no pen-up level"},
      {{{"--gcode", "laser"}, {"--pen-down", "0"}}, ExportFormat::Gcode, "--pen-down: laser needs a power above 0"},
      {{{"--pen-feed", "100"}},
       ExportFormat::Gcode,
       "--pen-feed: grbl-servo moves no Z: the pen feed is for grbl-z and cnc-z"},
      {{{"--pen-up", "30"}}, ExportFormat::Gcode, "--pen-up and --pen-down: the same level cannot raise the pen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    ExportOptions o;
    for (const auto& [name, value] : c.set) ASSERT_EQ(SetExportOption(o, name, value), "");
    EXPECT_EQ(CheckExportOptions(o, c.format), c.reason);
  }
}

TEST(ExportOptions, TheOutputsSuffixChoosesTheFormat) {
  static const struct {
    const char* path;
    std::optional<ExportFormat> format;
  } cases[] = {
      {"a.gcode", ExportFormat::Gcode}, {"dir.v2/A.NC", ExportFormat::Gcode},
      {"a.hpgl", ExportFormat::Hpgl},   {"a.PLT", ExportFormat::Hpgl},
      {"a.svg", ExportFormat::Svg},     {"a.png", std::nullopt},
      {"gcode", std::nullopt},          {".svg", std::nullopt},
      {"a.svg/", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExportFormatOf(c.path), c.format);
  }
}

}  // namespace
