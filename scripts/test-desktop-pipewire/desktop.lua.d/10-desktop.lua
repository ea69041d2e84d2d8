-- WirePlumber's default policy cut to one sink and one source made through pipewire-pulse; the
-- scripts are WirePlumber's own. Defaults are not stored: each desktop sets its own.
components = {
  { "libwireplumber-module-metadata", type = "module" },
  { "libwireplumber-module-default-nodes", type = "module",
    args = { ["use-persistent-storage"] = false } },
  { "libwireplumber-module-default-nodes-api", type = "module" },
  { "libwireplumber-module-si-node", type = "module" },
  { "libwireplumber-module-si-audio-adapter", type = "module" },
  { "libwireplumber-module-si-standard-link", type = "module" },
  -- policy-node.lua asks for endpoint items by type, so their module must be there.
  { "libwireplumber-module-si-audio-endpoint", type = "module" },
  { "create-item.lua", type = "script/lua", args = {} },
  { "policy-node.lua", type = "script/lua", args = { move = true, follow = true } },
}
