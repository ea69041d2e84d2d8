# Sums up a ctest JUnit report (ctest --output-junit) in one last line, after the names of the
# tests that were skipped and the parts of tests that skipped themselves, which a test announces
# with a line "SKIPPED PART: why" in its output.
#   awk -f test_summary.awk report.xml
function attr(line, key,    m) {
  if (!match(line, key "=\"[^\"]*\"")) return ""
  return unescape(substr(line, RSTART + length(key) + 2, RLENGTH - length(key) - 3))
}
function unescape(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
/<testcase / {
  name = attr($0, "name")
  status = attr($0, "status")
  tests++
  if (status == "run") passed++
  else if (status == "fail") failed++
  else if (status == "disabled") { skipped++; list = list "skipped: " name " (disabled)\n" }
  next
}
# ctest also marks as not run the tests it could not start, and counts them as failed.
/<skipped / {
  if (attr($0, "message") ~ /^SKIP_/) { skipped++; skipping = name; why = "" }
  else failed++
  next
}
# A test that skipped itself says why in its output: GoogleTest on the line after "Skipped", the
# scripts on a line "SKIP: why".
skipping != "" && after_skipped && why == "" { why = unescape($0) }
skipping != "" { after_skipped = /: Skipped$/ }
skipping != "" && /SKIP: / && why == "" { why = $0; sub(/.*SKIP: /, "", why); why = unescape(why) }
/<\/testcase>/ && skipping != "" {
  list = list "skipped: " skipping " (" (why == "" ? "it gave no reason" : why) ")\n"
  skipping = ""
}
/SKIPPED PART: / {
  sub(/.*SKIPPED PART: /, "")
  parts++
  list = list "skipped part of " name ": " unescape($0) "\n"
}
END {
  printf "%s", list
  line = tests + 0 " test" (tests == 1 ? "" : "s") ": " passed + 0 " passed, "
  if (failed) line = line failed " failed, "
  line = line skipped + 0 " skipped"
  if (parts) line = line ", " parts " skipped part" (parts > 1 ? "s" : "")
  print line
}
