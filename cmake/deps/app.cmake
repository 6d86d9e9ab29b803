target_link_libraries(iw_app PUBLIC CLI11::CLI11)
