"""Sprites and loose textures, drawn from one line of text each."""
