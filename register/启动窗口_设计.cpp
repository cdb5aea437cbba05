// placeholder until the window's design lands
