"""The content packer: turns content/ into bundles, atlases, databases and a version list (docs/content.md)."""
