#pragma once
// The control identifiers of the viewer's dialogs, one namespace per dialog.
// The layout tables, the dispatchers and the tests all use these names.

namespace viewer {

namespace panel {
// The file line at the top.
inline constexpr int file_frame = 150;
inline constexpr int current_file = 151;
inline constexpr int object_count = 152;
inline constexpr int point_count = 153;
inline constexpr int line_count = 154;
// The commands on the right.
inline constexpr int orbelo = 100;
inline constexpr int load = 101;
inline constexpr int save = 102;
inline constexpr int help = 103;
inline constexpr int quit = 104;
inline constexpr int info = 105;
inline constexpr int editor = 148;
// The View group.
inline constexpr int view_group = 107;
inline constexpr int object_size_label = 106;
inline constexpr int object_size = 108;
inline constexpr int focal_distance_label = 109;
inline constexpr int focal_distance = 110;
inline constexpr int right_left_shift_label = 111;
inline constexpr int right_left_shift = 112;
inline constexpr int up_down_shift_label = 113;
inline constexpr int up_down_shift = 114;
inline constexpr int penetration_depth_label = 162;
inline constexpr int penetration_depth = 163;
inline constexpr int distance_label = 115;
inline constexpr int distance = 116;
// The Options group.
inline constexpr int options_group = 135;
inline constexpr int stereo_label = 117;
inline constexpr int stereo_on = 118;
inline constexpr int stereo_off = 119;
inline constexpr int glasses_label = 123;
inline constexpr int red_green = 124;
inline constexpr int red_blue = 125;
inline constexpr int tune = 161;
inline constexpr int stereo_frame = 158;
inline constexpr int background_label = 120;
inline constexpr int white_background = 121;
inline constexpr int black_background = 122;
inline constexpr int background_frame = 159;
inline constexpr int radii_label = 155;
inline constexpr int radii_on = 156;
inline constexpr int radii_off = 157;
inline constexpr int radii_frame = 160;
// The presentation colour.
inline constexpr int presentation_colour_label = 126;
inline constexpr int presentation_red_label = 127;
inline constexpr int presentation_red = 128;
inline constexpr int presentation_green_label = 129;
inline constexpr int presentation_green = 130;
inline constexpr int presentation_blue_label = 131;
inline constexpr int presentation_blue = 132;
inline constexpr int presentation_palette = 133;
inline constexpr int presentation_frame = 134;
// The Mark group: the search word and the colour of what it finds.
inline constexpr int mark_group = 147;
inline constexpr int find_label = 136;
inline constexpr int find = 149;
inline constexpr int search_colour_label = 138;
inline constexpr int search_red_label = 139;
inline constexpr int search_red = 140;
inline constexpr int search_green_label = 141;
inline constexpr int search_green = 142;
inline constexpr int search_blue_label = 143;
inline constexpr int search_blue = 144;
inline constexpr int search_palette = 145;
inline constexpr int search_frame = 146;
}  // namespace panel

// The View menu of the last mouse mode.
namespace menu {
inline constexpr int save_for_find = 100;
inline constexpr int bitmap = 101;
inline constexpr int metafile = 102;
inline constexpr int cancel = 103;
}  // namespace menu

// The Tune dialog: rows are the backgrounds, columns the eyes.
namespace tune {
inline constexpr int white_label = 100;
inline constexpr int black_label = 101;
inline constexpr int left_eye_label = 102;
inline constexpr int right_eye_label = 103;
inline constexpr int white_left = 104;
inline constexpr int white_right = 105;
inline constexpr int black_left = 106;
inline constexpr int black_right = 107;
}  // namespace tune

namespace info {
inline constexpr int frame = 100;
inline constexpr int version = 101;
inline constexpr int copyright = 102;
inline constexpr int contact = 103;
inline constexpr int text = 107;
inline constexpr int print = 110;
inline constexpr int exit = 109;
inline constexpr int language_label = 112;
inline constexpr int english = 113;
inline constexpr int german = 114;
inline constexpr int language_frame = 115;
}  // namespace info

}  // namespace viewer
